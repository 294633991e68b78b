#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// Advance widths, kerning and vertical metrics read straight from a TrueType file's tables, in
// the font's own design units. Layout measures with these rather than with a rasteriser, so that
// every back end (desktop, headless, browser) breaks lines at the same places.
class FontMetrics {
  public:
    FontMetrics() = default;
    ~FontMetrics();
    FontMetrics(const FontMetrics&) = delete;
    FontMetrics& operator=(const FontMetrics&) = delete;
    // False when the bytes are not a TrueType font with the tables layout needs.
    bool parse(std::vector<std::uint8_t> bytes);
    bool load(const std::string& path);
    bool ok() const { return unitsPerEm_ > 0; }

    int unitsPerEm() const { return unitsPerEm_; }
    int ascender() const { return ascender_; }
    int descender() const { return descender_; }  // negative below the baseline
    int lineGap() const { return lineGap_; }

    // Glyph index of a code point; 0 (the missing-glyph box) when the font lacks it.
    std::uint32_t glyph(char32_t cp) const;
    int advance(std::uint32_t glyph) const;
    // Kerning adjustment between two neighbouring glyphs, from the 'kern' table.
    int kerning(std::uint32_t left, std::uint32_t right) const;
    // Lowest and highest point of a glyph's outline above the baseline, from the 'glyf'
    // table; false for a glyph without an outline (a blank) or a font without the table.
    bool verticalBounds(std::uint32_t glyph, int* yMin, int* yMax) const;

  private:
    bool parseBytes(const std::uint8_t* bytes, std::size_t size);
    bool parseTables();
    bool readCmap(std::size_t at, std::size_t length);

    void release();

    // The font's bytes: the mapped file (only the pages read are ever loaded), or the copy that
    // parse() was given.
    std::vector<std::uint8_t> data_;
    void* map_ = nullptr;
    std::size_t mapSize_ = 0;
    const std::uint8_t* bytes_ = nullptr;
    std::size_t size_ = 0;
    int unitsPerEm_ = 0, ascender_ = 0, descender_ = 0, lineGap_ = 0;
    // Tables are read where they lie in the font's bytes, on each question.
    std::size_t hmtx_ = 0, metricsCount_ = 0;
    std::size_t cmap_ = 0;
    std::uint32_t cmapFormat_ = 0, cmapCount_ = 0;  // groups (format 12) or segments (format 4)
    struct KernList {
        std::size_t at = 0;
        std::uint32_t pairs = 0;
        bool sorted = true;
    };
    std::uint32_t pairAt(const KernList& list, std::uint32_t index) const;
    std::vector<KernList> kernLists_;
    std::size_t glyf_ = 0, loca_ = 0, locaLength_ = 0;
    bool longLoca_ = false;
};

}  // namespace platform
