#include "platform/font_metrics.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// Big-endian readers that answer 0 past the end, so a damaged file cannot be read beyond.
struct Reader {
    const std::uint8_t* d;
    std::size_t size;
    std::uint32_t u8(std::size_t at) const { return at < size ? d[at] : 0; }
    std::uint32_t u16(std::size_t at) const { return u8(at) << 8 | u8(at + 1); }
    std::int32_t s16(std::size_t at) const { return static_cast<std::int16_t>(u16(at)); }
    std::uint32_t u32(std::size_t at) const { return u16(at) << 16 | u16(at + 2); }
};

struct TableSpan {
    std::size_t offset = 0, length = 0;
};

std::uint32_t pairKey(std::uint32_t left, std::uint32_t right) {
    return (left & 0xFFFF) << 16 | (right & 0xFFFF);
}

}  // namespace

bool FontMetrics::load(const std::string& path) {
    // The file is mapped, not read: layout needs a few small tables, and reading a whole 4.6 MB
    // face cost a noticeable part of start-up.
    const int fd = ::open(path.c_str(), O_RDONLY);
    if (fd < 0) return false;
    struct stat st {};
    void* map = MAP_FAILED;
    if (::fstat(fd, &st) == 0 && st.st_size > 0)
        map = ::mmap(nullptr, static_cast<std::size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
    ::close(fd);
    if (map == MAP_FAILED) return false;
    release();
    map_ = map;
    mapSize_ = static_cast<std::size_t>(st.st_size);
    return parseBytes(static_cast<const std::uint8_t*>(map), mapSize_);
}

FontMetrics::~FontMetrics() {
    release();
}

void FontMetrics::release() {
    if (map_) ::munmap(map_, mapSize_);
    map_ = nullptr;
    mapSize_ = 0;
    data_.clear();
    bytes_ = nullptr;
    size_ = 0;
}

bool FontMetrics::parse(std::vector<std::uint8_t> bytes) {
    release();
    data_ = std::move(bytes);
    return parseBytes(data_.data(), data_.size());
}

bool FontMetrics::parseBytes(const std::uint8_t* bytes, std::size_t size) {
    bytes_ = bytes;
    size_ = size;
    return parseTables();
}

bool FontMetrics::parseTables() {
    unitsPerEm_ = 0;
    const Reader r{bytes_, size_};
    const std::uint32_t tables = r.u16(4);
    TableSpan head, hhea, hmtx, cmap, kern, glyf, loca;
    for (std::uint32_t i = 0; i < tables; ++i) {
        const std::size_t rec = 12 + 16 * i;
        const std::uint32_t tag = r.u32(rec);
        const TableSpan span{r.u32(rec + 8), r.u32(rec + 12)};
        if (span.offset + span.length > size_) return false;
        if (tag == 0x68656164) head = span;  // 'head'
        if (tag == 0x68686561) hhea = span;  // 'hhea'
        if (tag == 0x686D7478) hmtx = span;  // 'hmtx'
        if (tag == 0x636D6170) cmap = span;  // 'cmap'
        if (tag == 0x6B65726E) kern = span;  // 'kern'
        if (tag == 0x676C7966) glyf = span;  // 'glyf'
        if (tag == 0x6C6F6361) loca = span;  // 'loca'
    }
    if (!head.length || !hhea.length || !hmtx.length || !cmap.length) return false;

    ascender_ = r.s16(hhea.offset + 4);
    descender_ = r.s16(hhea.offset + 6);
    lineGap_ = r.s16(hhea.offset + 8);
    const std::uint32_t metrics = r.u16(hhea.offset + 34);
    if (metrics == 0 || metrics * 4 > hmtx.length) return false;
    advances_.resize(metrics);
    for (std::uint32_t g = 0; g < metrics; ++g) advances_[g] = r.u16(hmtx.offset + 4 * g);

    if (!readCmap(cmap.offset, cmap.length)) return false;

    // Only the classic horizontal pair list (version 0, format 0) is read; fonts keep their
    // fuller kerning in GPOS, which layout leaves alone as the desktop rasteriser does.
    kern_.clear();
    if (kern.length && r.u16(kern.offset) == 0) {
        std::size_t sub = kern.offset + 4;
        for (std::uint32_t t = 0, n = r.u16(kern.offset + 2); t < n; ++t) {
            const std::uint32_t length = r.u16(sub + 2), coverage = r.u16(sub + 4);
            if ((coverage >> 8) == 0 && (coverage & 0x1)) {
                const std::uint32_t pairs = r.u16(sub + 6);
                for (std::uint32_t p = 0; p < pairs; ++p) {
                    const std::size_t at = sub + 14 + 6 * p;
                    kern_[pairKey(r.u16(at), r.u16(at + 2))] =
                        static_cast<std::int16_t>(r.s16(at + 4));
                }
            }
            if (length == 0) break;
            sub += length;
        }
    }
    glyf_ = glyf.length ? glyf.offset : 0;
    loca_ = loca.offset;
    locaLength_ = glyf.length ? loca.length : 0;
    longLoca_ = r.s16(head.offset + 50) == 1;
    unitsPerEm_ = static_cast<int>(r.u16(head.offset + 18));
    return unitsPerEm_ > 0;
}

bool FontMetrics::readCmap(std::size_t at, std::size_t length) {
    const Reader r{bytes_, size_};
    cmap_.clear();
    // Prefer the full-repertoire table (format 12), else the Basic Multilingual Plane one.
    std::size_t best = 0;
    std::uint32_t bestFormat = 0;
    for (std::uint32_t i = 0, n = r.u16(at + 2); i < n; ++i) {
        const std::uint32_t platformId = r.u16(at + 4 + 8 * i);
        const std::size_t sub = at + r.u32(at + 8 + 8 * i);
        if (sub >= at + length || (platformId != 3 && platformId != 0)) continue;
        const std::uint32_t format = r.u16(sub);
        if ((format == 12 || format == 4) && format > bestFormat) {
            best = sub;
            bestFormat = format;
        }
    }
    if (bestFormat == 12) {
        for (std::uint32_t g = 0, n = r.u32(best + 12); g < n; ++g) {
            const std::size_t grp = best + 16 + 12 * g;
            const std::uint32_t first = r.u32(grp), last = r.u32(grp + 4), start = r.u32(grp + 8);
            for (std::uint32_t cp = first; cp <= last && cp <= 0x10FFFF; ++cp)
                cmap_[cp] = start + (cp - first);
        }
    } else if (bestFormat == 4) {
        const std::uint32_t segments = r.u16(best + 6) / 2;
        const std::size_t ends = best + 14, starts = ends + 2 * segments + 2;
        const std::size_t deltas = starts + 2 * segments, ranges = deltas + 2 * segments;
        for (std::uint32_t s = 0; s < segments; ++s) {
            const std::uint32_t end = r.u16(ends + 2 * s), start = r.u16(starts + 2 * s);
            const std::uint32_t delta = r.u16(deltas + 2 * s), range = r.u16(ranges + 2 * s);
            for (std::uint32_t cp = start; cp <= end && cp != 0xFFFF; ++cp) {
                std::uint32_t g;
                if (range == 0) {
                    g = (cp + delta) & 0xFFFF;
                } else {
                    g = r.u16(ranges + 2 * s + range + 2 * (cp - start));
                    if (g) g = (g + delta) & 0xFFFF;
                }
                if (g) cmap_[cp] = g;
            }
        }
    }
    return !cmap_.empty();
}

std::uint32_t FontMetrics::glyph(char32_t cp) const {
    auto it = cmap_.find(cp);
    return it == cmap_.end() ? 0 : it->second;
}

int FontMetrics::advance(std::uint32_t glyph) const {
    if (advances_.empty()) return 0;
    // Glyphs past the metrics list share the last advance (monospaced tails).
    return advances_[glyph < advances_.size() ? glyph : advances_.size() - 1];
}

bool FontMetrics::verticalBounds(std::uint32_t glyph, int* yMin, int* yMax) const {
    const Reader r{bytes_, size_};
    const std::size_t entry = longLoca_ ? 4 : 2;
    if (locaLength_ == 0 || (glyph + 2) * entry > locaLength_) return false;
    auto offset = [&](std::uint32_t g) -> std::size_t {
        return longLoca_ ? r.u32(loca_ + 4 * g)
                         : 2 * static_cast<std::size_t>(r.u16(loca_ + 2 * g));
    };
    const std::size_t start = offset(glyph);
    if (offset(glyph + 1) <= start) return false;
    *yMin = r.s16(glyf_ + start + 4);
    *yMax = r.s16(glyf_ + start + 8);
    return true;
}

int FontMetrics::kerning(std::uint32_t left, std::uint32_t right) const {
    auto it = kern_.find(pairKey(left, right));
    return it == kern_.end() ? 0 : it->second;
}

}  // namespace platform
