#pragma once

#include "transfer/CopiedBlock.h"

#include <string>

// The notations of Copy As, in the order of the menu.
enum class Notation { Latex, Markdown, Matlab, NumPy, Wolfram };

// The block written in `notation` (see DocumentNotation.h and CodeNotation.h), ended by a line break where
// the notation takes several lines.
std::string WriteNotation(Notation notation, const CopiedRows& rows);
