#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// JPEG files assembled byte by byte, for the decoder's tests and for hostile servers.

namespace valtoria {

inline std::string bigEndian(std::uint16_t number) {
    return {static_cast<char>(number >> 8), static_cast<char>(number)};
}

inline std::string jpegSegment(std::uint8_t marker, std::string_view body) {
    return std::string{'\xff', static_cast<char>(marker)} + bigEndian(static_cast<std::uint16_t>(body.size() + 2)) +
           std::string{body};
}

/// The start of scan for one component that uses table 0 of each kind.
inline std::string jpegScan() {
    return jpegSegment(0xda, std::string{"\x01\x01\0\0\x3f\0", 6});
}

/// A flat grey JPEG at 144 dots an inch: one component, one quantisation table, and one Huffman code each for "no
/// change" and "end of block", so that every block is the same two bits.
inline std::string greyJpeg(std::uint16_t width, std::uint16_t height) {
    const std::string oneCode = std::string{"\x01"} + std::string(15, '\0') + std::string(1, '\0');
    const std::size_t blocks = std::size_t{(width + 7u) / 8u} * ((height + 7u) / 8u);
    std::string data(2 * blocks / 8, '\0');
    if (2 * blocks % 8 != 0) data += static_cast<char>(0xff >> (2 * blocks % 8));  // Padded with ones.
    return "\xff\xd8" + jpegSegment(0xe0, std::string{"JFIF\0\x01\x01\x01\0\x90\0\x90\0\0", 14}) +
           jpegSegment(0xdb, std::string(1, '\0') + std::string(64, '\x01')) +
           jpegSegment(0xc0, "\x08" + bigEndian(height) + bigEndian(width) + std::string{"\x01\x01\x11\0", 4}) +
           jpegSegment(0xc4, std::string(1, '\0') + oneCode) + jpegSegment(0xc4, "\x10" + oneCode) + jpegScan() + data +
           "\xff\xd9";
}

/// A JPEG whose frame is an arithmetic-coded 30000 x 30000 one behind a fill byte. A reader that takes the fill byte
/// for a marker skips to a 16 x 16 baseline frame hidden inside an application segment.
inline std::string disguisedHugeJpeg() {
    const std::string frame{"\x08\x75\x30\x75\x30\x01\x01\x11\0", 9};
    const std::string decoy = jpegSegment(0xc0, "\x08" + bigEndian(16) + bigEndian(16) + "\x01\x01\x11");
    // The fill byte and the frame's marker read as a marker, and the next two bytes as its length.
    constexpr std::size_t kWhereMisreadLands = 6 + 0xc900 - 2;
    constexpr std::size_t kStartOfHidden = 20;
    const std::string hidden = std::string(kWhereMisreadLands - kStartOfHidden, '\0') + decoy + std::string(500, '\0');
    return "\xff\xd8\xff" + jpegSegment(0xc9, frame) + jpegSegment(0xe1, hidden) + jpegScan() +
           std::string{"\0\0\xff\xd9", 4};
}

}  // namespace valtoria
