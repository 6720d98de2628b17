/*
 * Draws the listed characters of a TrueType or OpenType face at one size and packs them, together
 * with pictures that stand for symbols, into a texture and a JSON template. PackBitmapFont renders
 * glyph by glyph through Face, collecting metrics in one list and bitmaps in another, to which the
 * symbols' pictures are added. Positions in the texture are known only after PackPictures, so they
 * are filled into the metrics at the end, by index. An exception on the way leaves as a
 * FormatError that begins with the description's path.
 */
#include "pack/font_writer.h"

#include "base/numbers.h"
#include "base/text.h"
#include "pack/picture_packer.h"

#include <fmt/core.h>
#include <freetype/freetype.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <set>

namespace Quill::Pack {
namespace {

using Json = nlohmann::ordered_json;
using Plinth::Picture;

constexpr int MIN_SIZE = 4;
constexpr int MAX_SIZE = 256;

// FreeType counts in 64ths of a pixel.
int Pixels(FT_Pos subpixels) {
    // Halves go to the even neighbour: 96 is 1.5 and gives 2, 160 is 2.5 and gives 2 as well.
    return RoundHalfToEven<int>(static_cast<double>(subpixels) / 64);
}

// Owns the library and the one face opened from it. FreeType reads from the given bytes without
// copying them, so the file must outlive this object.
class Face {
public:
    Face(const Bytes& file, int size) {
        if (FT_Init_FreeType(&m_Library) != 0)
            throw std::runtime_error("FreeType cannot start");
        if (FT_New_Memory_Face(m_Library, reinterpret_cast<const FT_Byte*>(file.data()),
                               static_cast<FT_Long>(file.size()), 0, &m_Face) != 0)
            throw FormatError("the face is not a TrueType or OpenType font");
        if (FT_Set_Pixel_Sizes(m_Face, 0, size) != 0)
            throw FormatError(fmt::format("the face cannot be drawn at {} pixels", size));
    }
    // Ending the library also closes the faces opened from it, so m_Face needs no call of its own.
    // A copy would end the same library twice, hence the deleted copying.
    ~Face() { FT_Done_FreeType(m_Library); }
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;

    FT_Face operator->() const { return m_Face; }

    // Index 0 stands for a missing glyph; refusing it keeps the face's substitute box out of the
    // texture.
    FT_UInt IndexOf(char32_t character) const {
        const FT_UInt index = FT_Get_Char_Index(m_Face, character);
        if (index == 0)
            throw FormatError(fmt::format("the face has no glyph for U+{:04X}", static_cast<std::uint32_t>(character)));
        return index;
    }

private:
    FT_Library m_Library = nullptr;
    FT_Face m_Face = nullptr;
};

// White, with the glyph's coverage as its alpha.
Picture CoverageOf(const FT_Bitmap& bitmap) {
    Picture picture(static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows));
    for (int row = 0; row < picture.Height(); ++row) {
        const unsigned char* line = bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
        for (int x = 0; x < picture.Width(); ++x)
            picture.Set(x, picture.Height() - 1 - row, {255, 255, 255, line[x]});
    }
    return picture;
}

const Bytes& SourceAt(const std::map<std::string, const Bytes*>& sources, const std::string& path) {
    const auto found = sources.find(ToLower(path));
    if (found == sources.end())
        throw FormatError(fmt::format("there is no source \"{}\"", path));
    return *found->second;
}

} // namespace

PackedFont PackBitmapFont(std::string_view path, ByteView description,
                          const std::map<std::string, const Bytes*>& sources) try {
    const Json source = Json::parse(description, nullptr, true, true);
    const int size = source.at("size").get<int>();
    if (size < MIN_SIZE || size > MAX_SIZE)
        throw FormatError(fmt::format("the size is from {} to {} pixels", MIN_SIZE, MAX_SIZE));
    const std::u32string listed = ToUtf32(source.at("characters").get<std::string>());
    // The set drops repeats and sorts by code point, so "BAAB" gives two glyphs, A before B, and
    // the limit counts distinct characters.
    const std::set<char32_t> characters(listed.begin(), listed.end());
    if (characters.size() > MAX_FONT_CHARACTERS)
        throw FormatError(fmt::format("a bitmap font holds at most {} characters", MAX_FONT_CHARACTERS));
    const Face face(SourceAt(sources, source.at("font").get<std::string>()), size);

    // The baseline splits the line as the face's ascent and descent split its height.
    const int ascent = static_cast<int>(face->ascender);
    const int descent = -static_cast<int>(face->descender);
    // FreeType's descender is normally negative, hence the sign above. With size 20, an ascender
    // of 1500 and a descender of -500 the baseline is 20 * 1500 / 2000 = 15. A face without height
    // puts it at the bottom of the line.
    const int baseline =
        ascent + descent > 0 ? RoundHalfToEven<int>(static_cast<double>(size) * ascent / (ascent + descent)) : size;

    Json glyphs = Json::array();
    std::vector<Picture> pictures;
    // For each glyph's picture, the index of its entry in glyphs. The two lists differ in length,
    // as a space has an entry with its advance but no picture.
    std::vector<std::size_t> drawn;
    for (const char32_t character : characters) {
        if (FT_Load_Glyph(face.operator->(), face.IndexOf(character), FT_LOAD_RENDER) != 0)
            throw FormatError(fmt::format("U+{:04X} cannot be drawn", static_cast<std::uint32_t>(character)));
        const FT_GlyphSlot slot = face->glyph;
        // Offsets run down from the top of the line.
        glyphs.push_back({static_cast<std::uint32_t>(character), slot->bitmap_left, baseline - slot->bitmap_top,
                          slot->bitmap.width, slot->bitmap.rows, Pixels(slot->advance.x), 0, 0, 0});
        if (slot->bitmap.width > 0 && slot->bitmap.rows > 0) {
            drawn.push_back(glyphs.size() - 1);
            // The next FT_Load_Glyph overwrites the slot, so the bitmap is copied at once.
            pictures.push_back(CoverageOf(slot->bitmap));
        }
    }

    Json symbols = Json::array();
    if (const auto listedSymbols = source.find("symbols"); listedSymbols != source.end()) {
        for (const auto& [sequence, picture] : listedSymbols->items()) {
            if (sequence.empty())
                throw FormatError("a symbol stands for at least one character");
            pictures.push_back(Picture::Decode(SourceAt(sources, picture.get<std::string>())));
            const Picture& shown = pictures.back();
            // Its middle on the middle of the line.
            symbols.push_back({{"sequence", sequence},
                               {"offsetX", 0},
                               {"offsetY", (size - shown.Height()) / 2},
                               {"width", shown.Width()},
                               {"height", shown.Height()},
                               {"advance", shown.Width()}});
        }
    }

    Json kerning = Json::array();
    if (FT_HAS_KERNING(face.operator->())) {
        for (const char32_t previous : characters) {
            for (const char32_t character : characters) {
                FT_Vector amount{};
                FT_Get_Kerning(face.operator->(), face.IndexOf(previous), face.IndexOf(character), FT_KERNING_DEFAULT,
                               &amount);
                // A pair that rounds to zero is left out, so 32 subpixels or less in either
                // direction write nothing.
                if (const int pixels = Pixels(amount.x); pixels != 0)
                    kerning.push_back(
                        {static_cast<std::uint32_t>(previous), static_cast<std::uint32_t>(character), pixels});
            }
        }
    }

    PackedFont font;
    const std::string stem(path.substr(0, path.size() - BITMAP_FONT_EXTENSION.size()));
    font.textureName = stem + ".png";
    font.templateName = stem + ".prefab";
    if (!pictures.empty()) {
        const PackedPictures packed = PackPictures(pictures);
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            glyphs[drawn[i]][6] = static_cast<int>(packed.places[i].x);
            glyphs[drawn[i]][7] = static_cast<int>(packed.places[i].y);
        }
        // Symbols were added after the glyphs, one picture each, so symbol i lies drawn.size()
        // places further on.
        for (std::size_t i = 0; i < symbols.size(); ++i) {
            symbols[i]["x"] = static_cast<int>(packed.places[drawn.size() + i].x);
            symbols[i]["y"] = static_cast<int>(packed.places[drawn.size() + i].y);
        }
        font.texture = packed.picture.EncodePng();
    } else {
        // Without symbols, an empty list of characters or spaces alone leave nothing to pack, but
        // the template still names a texture.
        font.texture = Picture(1, 1).EncodePng();
    }
    const std::string name = stem.substr(stem.rfind('/') + 1);
    const Json shape{{"name", name},
                     {"components", Json::array({{{"class", "ToolkitBitmapFont"},
                                                  {"defaultSize", size},
                                                  {"texture", {{"$asset", font.textureName}}},
                                                  {"glyphs", glyphs},
                                                  {"kerning", kerning},
                                                  {"symbols", symbols}}})}};
    font.fontTemplate = shape.dump() + "\n";
    return font;
} catch (const std::exception& error) {
    throw FormatError(fmt::format("{}: {}", path, error.what()));
}

} // namespace Quill::Pack
