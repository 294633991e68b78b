/*
 * Answers layout questions from a TrueType font's own bytes: character to glyph, advance, vertical
 * bounds and pair kerning. load maps a file and parse takes over a byte vector; both end in
 * parseTables, which notes offsets and counts instead of copying tables. The bytes must therefore
 * stay in place until release, and each query reads them again through a Reader. Results are in
 * font units, to be scaled by the units per em.
 */
#include "platform/font_metrics.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

namespace platform {

namespace {

// Big-endian readers that answer 0 past the end, so a damaged file cannot be read beyond.
struct Reader {
    const std::uint8_t* d;
    std::size_t size;
    std::uint32_t u8(std::size_t at) const { return at < size ? d[at] : 0; }
    // Each byte is checked by itself, so a value cut off by the end keeps its leading bytes and
    // has zeros for the rest.
    std::uint32_t u16(std::size_t at) const { return u8(at) << 8 | u8(at + 1); }
    // The 16-bit cast restores the sign: 0xFF38 reads as -200.
    std::int32_t s16(std::size_t at) const { return static_cast<std::int16_t>(u16(at)); }
    std::uint32_t u32(std::size_t at) const { return u16(at) << 16 | u16(at + 2); }
};

struct TableSpan {
    std::size_t offset = 0, length = 0;
};

// With the left glyph in the high half, keys sort by left glyph, then right: the pair (3, 5) gives
// 0x00030005.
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
    // The old font goes only once the new mapping exists, so a file that cannot be opened or
    // mapped leaves it usable. The mapping itself outlives the closed descriptor.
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
    // bytes_ will point into data_, so the vector must not be altered while the font is in use.
    data_ = std::move(bytes);
    return parseBytes(data_.data(), data_.size());
}

bool FontMetrics::parseBytes(const std::uint8_t* bytes, std::size_t size) {
    bytes_ = bytes;
    size_ = size;
    return parseTables();
}

bool FontMetrics::parseTables() {
    // Stays 0 until the last step, so a parse that fails leaves it at 0.
    unitsPerEm_ = 0;
    const Reader r{bytes_, size_};
    const std::uint32_t tables = r.u16(4);
    TableSpan head, hhea, hmtx, cmap, kern, glyf, loca;
    for (std::uint32_t i = 0; i < tables; ++i) {
        // The directory follows a 12-byte header, 16 bytes a record: tag, checksum, offset,
        // length.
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
    // These four are required; kern, glyf and loca may be absent.
    if (!head.length || !hhea.length || !hmtx.length || !cmap.length) return false;

    ascender_ = r.s16(hhea.offset + 4);
    descender_ = r.s16(hhea.offset + 6);
    lineGap_ = r.s16(hhea.offset + 8);
    const std::uint32_t metrics = r.u16(hhea.offset + 34);
    // Each full metrics record takes 4 bytes, the advance and the side bearing.
    if (metrics == 0 || metrics * 4 > hmtx.length) return false;
    hmtx_ = hmtx.offset;
    metricsCount_ = metrics;

    if (!readCmap(cmap.offset, cmap.length)) return false;

    // Only the classic horizontal pair list (version 0, format 0) is read; fonts keep their
    // fuller kerning in GPOS, which layout leaves alone as the desktop rasteriser does.
    kernLists_.clear();
    if (kern.length && r.u16(kern.offset) == 0) {
        std::size_t sub = kern.offset + 4;
        for (std::uint32_t t = 0, n = r.u16(kern.offset + 2); t < n; ++t) {
            const std::uint32_t length = r.u16(sub + 2), coverage = r.u16(sub + 4);
            // The high byte is the format and the lowest bit marks horizontal kerning: 0x0001
            // passes, 0x0000 does not.
            if ((coverage >> 8) == 0 && (coverage & 0x1)) {
                // The pairs begin after a 6-byte subtable header and 8 bytes of search fields, the
                // first of which is the pair count.
                KernList list{sub + 14, r.u16(sub + 6), true};
                // The strict comparison means a repeated pair also marks the list as unsorted.
                for (std::uint32_t p = 1; p < list.pairs && list.sorted; ++p)
                    list.sorted = pairAt(list, p - 1) < pairAt(list, p);
                kernLists_.push_back(list);
            }
            // A zero length would read the same subtable again on every remaining turn.
            if (length == 0) break;
            sub += length;
        }
    }
    glyf_ = glyf.length ? glyf.offset : 0;
    loca_ = loca.offset;
    // Without glyph outlines the length is 0, which makes verticalBounds give false.
    locaLength_ = glyf.length ? loca.length : 0;
    longLoca_ = r.s16(head.offset + 50) == 1;
    unitsPerEm_ = static_cast<int>(r.u16(head.offset + 18));
    return unitsPerEm_ > 0;
}

bool FontMetrics::readCmap(std::size_t at, std::size_t length) {
    const Reader r{bytes_, size_};
    // Prefer the full-repertoire table (format 12), else the Basic Multilingual Plane one. The
    // table is searched where it lies: copying a CJK face's whole map cost most of start-up.
    cmapFormat_ = 0;
    for (std::uint32_t i = 0, n = r.u16(at + 2); i < n; ++i) {
        const std::uint32_t platformId = r.u16(at + 4 + 8 * i);
        const std::size_t sub = at + r.u32(at + 8 + 8 * i);
        // Platform 3 is Windows and 0 is Unicode; other encodings are passed over.
        if (sub >= at + length || (platformId != 3 && platformId != 0)) continue;
        const std::uint32_t format = r.u16(sub);
        // The greater-than test lets 12 replace 4 but never the reverse, and keeps the first of
        // two equal formats.
        if ((format == 12 || format == 4) && format > cmapFormat_) {
            cmap_ = sub;
            cmapFormat_ = format;
        }
    }
    if (cmapFormat_ == 12) cmapCount_ = r.u32(cmap_ + 12);
    // Format 4 stores twice its segment count, hence the halving.
    if (cmapFormat_ == 4) cmapCount_ = r.u16(cmap_ + 6) / 2;
    return cmapFormat_ != 0 && cmapCount_ > 0;
}

// Both formats use a binary search for the first range whose end is not below cp, then check that
// its start is not above cp. A character the font lacks gives glyph 0.
std::uint32_t FontMetrics::glyph(char32_t cp) const {
    const Reader r{bytes_, size_};
    if (cmapFormat_ == 12) {
        // Groups stand in order of their first code point.
        std::uint32_t lo = 0, hi = cmapCount_;
        while (lo < hi) {
            const std::uint32_t mid = lo + (hi - lo) / 2;
            const std::size_t grp = cmap_ + 16 + 12 * static_cast<std::size_t>(mid);
            if (r.u32(grp + 4) < cp)
                lo = mid + 1;
            else
                hi = mid;
        }
        if (lo == cmapCount_) return 0;
        const std::size_t grp = cmap_ + 16 + 12 * static_cast<std::size_t>(lo);
        const std::uint32_t first = r.u32(grp);
        // A group starting at 0xAC00 with glyph 100 maps 0xAC05 to 105. A cp below first lies in a
        // gap between groups.
        return cp >= first && cp <= 0x10FFFF ? r.u32(grp + 8) + (cp - first) : 0;
    }
    if (cmapFormat_ == 4) {
        if (cp >= 0xFFFF) return 0;
        const std::uint32_t segments = cmapCount_;
        // The extra 2 skips a padding word between the end codes and the start codes.
        const std::size_t ends = cmap_ + 14, starts = ends + 2 * segments + 2;
        const std::size_t deltas = starts + 2 * segments, ranges = deltas + 2 * segments;
        // Segments stand in order of their last code point.
        std::uint32_t lo = 0, hi = segments;
        while (lo < hi) {
            const std::uint32_t mid = lo + (hi - lo) / 2;
            if (r.u16(ends + 2 * mid) < cp)
                lo = mid + 1;
            else
                hi = mid;
        }
        if (lo == segments) return 0;
        const std::uint32_t s = lo, start = r.u16(starts + 2 * s);
        if (cp < start) return 0;
        const std::uint32_t delta = r.u16(deltas + 2 * s), range = r.u16(ranges + 2 * s);
        // The sum wraps at 16 bits, which is how a delta goes down: 0x41 with delta 0xFFE3 gives
        // 0x24.
        if (range == 0) return (cp + delta) & 0xFFFF;
        // The range value is a byte distance counted from its own place in the ranges array. A 0
        // found there means no glyph, so delta must not be added to it.
        const std::uint32_t g = r.u16(ranges + 2 * s + range + 2 * (cp - start));
        return g ? (g + delta) & 0xFFFF : 0;
    }
    return 0;
}

int FontMetrics::advance(std::uint32_t glyph) const {
    if (metricsCount_ == 0) return 0;
    // Glyphs past the metrics list share the last advance (monospaced tails).
    const Reader r{bytes_, size_};
    return static_cast<int>(r.u16(hmtx_ + 4 * std::min<std::size_t>(glyph, metricsCount_ - 1)));
}

bool FontMetrics::verticalBounds(std::uint32_t glyph, int* yMin, int* yMax) const {
    const Reader r{bytes_, size_};
    const std::size_t entry = longLoca_ ? 4 : 2;
    // A glyph's extent needs its own entry and the next one: glyph 9 in the short form needs 11
    // entries, 22 bytes.
    if (locaLength_ == 0 || (glyph + 2) * entry > locaLength_) return false;
    auto offset = [&](std::uint32_t g) -> std::size_t {
        // The short form stores offsets halved, so they are doubled here.
        return longLoca_ ? r.u32(loca_ + 4 * g)
                         : 2 * static_cast<std::size_t>(r.u16(loca_ + 2 * g));
    };
    const std::size_t start = offset(glyph);
    // Equal offsets mean a glyph without an outline, such as a space; yMin and yMax are then left
    // untouched.
    if (offset(glyph + 1) <= start) return false;
    *yMin = r.s16(glyf_ + start + 4);
    *yMax = r.s16(glyf_ + start + 8);
    return true;
}

std::uint32_t FontMetrics::pairAt(const KernList& list, std::uint32_t index) const {
    const Reader r{bytes_, size_};
    // A pair record is 6 bytes: left glyph, right glyph, signed adjustment.
    const std::size_t at = list.at + 6 * static_cast<std::size_t>(index);
    return pairKey(r.u16(at), r.u16(at + 2));
}

int FontMetrics::kerning(std::uint32_t left, std::uint32_t right) const {
    const Reader r{bytes_, size_};
    const std::uint32_t key = pairKey(left, right);
    // A later list overrides an earlier one; within a list the pairs are in order of their
    // key (a list that is not is searched from end to end).
    for (auto list = kernLists_.rbegin(); list != kernLists_.rend(); ++list) {
        std::uint32_t lo = 0, hi = list->pairs;
        if (list->sorted) {
            while (lo < hi) {
                const std::uint32_t mid = lo + (hi - lo) / 2;
                if (pairAt(*list, mid) < key)
                    lo = mid + 1;
                else
                    hi = mid;
            }
            // A match ends the search even when its value is 0, so a later list can cancel an
            // earlier one's kerning.
            if (lo < list->pairs && pairAt(*list, lo) == key)
                return r.s16(list->at + 6 * static_cast<std::size_t>(lo) + 4);
            continue;
        }
        // Runs backwards so that the last of several equal pairs wins; testing before the
        // decrement keeps the unsigned index in range.
        for (std::uint32_t p = list->pairs; p-- > 0;)
            if (pairAt(*list, p) == key)
                return r.s16(list->at + 6 * static_cast<std::size_t>(p) + 4);
    }
    return 0;
}

}  // namespace platform
