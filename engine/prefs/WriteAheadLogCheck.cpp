/*
 * Recomputes the checksums of a write-ahead log held wholly in memory and describes the first
 * mismatch. The header is checked first, because it supplies the word order, page size and salts
 * needed to read the frames. One Checksum runs through header and frames without a reset, so each
 * frame's stored value also depends on everything before it.
 */
#include "engine/prefs/WriteAheadLogCheck.h"

#include <array>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string_view>
#include <system_error>
#include <vector>

namespace eng {
namespace {

constexpr std::size_t kHeaderSize = 32;
constexpr std::size_t kFrameHeaderSize = 24;
constexpr std::uint32_t kMagicLittleEndian = 0x377f0682;
constexpr std::uint32_t kMagicBigEndian = 0x377f0683;
constexpr std::uint32_t kFormatVersion = 3007000;

// Does no bounds check: the caller makes sure that four bytes are there.
std::uint32_t bigEndianAt(const std::vector<unsigned char>& bytes, std::size_t at) {
    return std::uint32_t(bytes[at]) << 24 | std::uint32_t(bytes[at + 1]) << 16
           | std::uint32_t(bytes[at + 2]) << 8 | std::uint32_t(bytes[at + 3]);
}

// The log's running checksum, over 8-byte steps, in the word order the magic names.
struct Checksum {
    bool bigEndianWords = false;
    std::uint32_t s0 = 0;
    std::uint32_t s1 = 0;

    std::uint32_t wordAt(const std::vector<unsigned char>& bytes, std::size_t at) const {
        if (bigEndianWords) return bigEndianAt(bytes, at);
        return std::uint32_t(bytes[at]) | std::uint32_t(bytes[at + 1]) << 8
               | std::uint32_t(bytes[at + 2]) << 16 | std::uint32_t(bytes[at + 3]) << 24;
    }
    void add(const std::vector<unsigned char>& bytes, std::size_t from, std::size_t count) {
        // Both sums wrap at 32 bits, and s1 uses the s0 just updated. From zero, the words 1, 2
        // give s0 = 1 and s1 = 3; the words 3, 4 then give 7 and 14. A tail under 8 bytes would be
        // skipped, but the counts passed here are multiples of 8.
        for (std::size_t at = from; at + 8 <= from + count; at += 8) {
            s0 += wordAt(bytes, at) + s1;
            s1 += wordAt(bytes, at + 4) + s0;
        }
    }
    // Stored checksums are big-endian whichever word order the sums use.
    bool matches(const std::vector<unsigned char>& bytes, std::size_t at) const {
        return s0 == bigEndianAt(bytes, at) && s1 == bigEndianAt(bytes, at + 4);
    }
};

bool isPageSize(std::uint32_t size) {
    // A power of two shares no bit with the number below it: 4096 & 4095 is 0, while 1000 & 999 is
    // 992.
    return size >= 512 && size <= 65536 && (size & (size - 1)) == 0;
}

// A file that cannot be opened gives an empty vector, not an error.
std::vector<unsigned char> readAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string headerProblem(const std::vector<unsigned char>& log, Checksum& sum) {
    if (log.size() < kHeaderSize) return "it is " + std::to_string(log.size()) + " bytes, shorter than its header";
    std::uint32_t magic = bigEndianAt(log, 0);
    if (magic != kMagicLittleEndian && magic != kMagicBigEndian) return "its header is not a write-ahead log's";
    if (bigEndianAt(log, 4) != kFormatVersion) return "its header names an unknown format version";
    if (!isPageSize(bigEndianAt(log, 8))) return "its header names an impossible page size";
    // Must be set before the first add(); the sum left here is where the first frame carries on.
    sum.bigEndianWords = magic == kMagicBigEndian;
    sum.add(log, 0, 24);
    if (!sum.matches(log, 24)) return "its header fails its checksum";
    return {};
}

} // namespace

std::string WriteAheadLogCheck::problemOf(const std::filesystem::path& logFile) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(logFile, error) || std::filesystem::file_size(logFile, error) == 0)
        return {};
    std::vector<unsigned char> log = readAll(logFile);
    if (log.empty()) return {};
    Checksum sum;
    if (auto problem = headerProblem(log, sum); !problem.empty()) return problem;
    std::size_t pageSize = bigEndianAt(log, 8);
    std::uint32_t salt1 = bigEndianAt(log, 16);
    std::uint32_t salt2 = bigEndianAt(log, 20);
    std::size_t frameSize = kFrameHeaderSize + pageSize;
    int frame = 1;
    // With 4096-byte pages a frame takes 4120 bytes, so in a log of 4252 bytes frame 1 starts at
    // 32 and the 100 bytes after it are left alone.
    for (std::size_t at = kHeaderSize; at + frameSize <= log.size(); at += frameSize, ++frame) {
        // Tested before the checksum, so leftovers of an earlier cycle end the walk without a
        // complaint.
        if (bigEndianAt(log, at + 8) != salt1 || bigEndianAt(log, at + 12) != salt2) break;
        // Only the first 8 bytes of the frame header are summed, then the page; the salts and the
        // stored checksum are left out.
        sum.add(log, at, 8);
        sum.add(log, at + kFrameHeaderSize, pageSize);
        if (!sum.matches(log, at + 16)) return "frame " + std::to_string(frame) + " fails its checksum";
    }
    return {};
}

} // namespace eng
