#pragma once

#include <fstream>
#include <string>

// A /proc/self/status field in KiB (VmRSS, VmHWM).
inline long StatusKiB(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field + ":", 0) == 0)
            return std::stol(line.substr(field.size() + 1));
    }
    return 0;
}

// The resident high-water mark from its making on, above the resident size at its making.
class PeakMemory
{
public:
    PeakMemory()
        : m_startKiB(StatusKiB("VmRSS"))
    {
        std::ofstream("/proc/self/clear_refs") << "5";
    }

    double mibAbove() const { return double(StatusKiB("VmHWM") - m_startKiB) / 1024.0; }

private:
    long m_startKiB;
};

// `piece` again and again, to at least `size` bytes.
inline std::string RepeatedTo(const std::string& piece, std::size_t size)
{
    std::string out;
    out.reserve(size + piece.size());
    while (out.size() < size)
        out += piece;
    return out;
}
