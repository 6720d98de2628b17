/*
 * Turns a glTF model, text or binary, into a template of nested objects and a list of named
 * assets, mostly JSON. PackModel checks the size, has tinygltf parse the bytes with callbacks that
 * leave pictures encoded and fetch neighbouring files through the caller's reader, then hands the
 * model to ModelPacker. That class first works out a path for the nodes of the scene, then packs
 * clips, then walks the nodes, adding meshes, materials, pictures and skins as renderers ask for
 * them. Geometry passes through Locate's range checks and is mirrored in X on the way out. Bad
 * input ends in a FormatError.
 */
#include "pack/model_writer.h"

#include "base/text.h"
#include "engine/animation.h"
#include "engine/graphics/geometry.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>
#include <tiny_gltf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <set>

namespace Quill::Pack {
namespace {

using Json = nlohmann::ordered_json;
using Plinth::Geometry;

// Being marked as never returning, this lets callers carry on as if the checked condition held,
// and lets PackModel end in a catch block without a return value.
[[noreturn]] void Fail(const std::string& text) {
    throw FormatError(text);
}

// Pictures are packed as they are, and decoded by the client.
bool KeepPicture(tinygltf::Image* image, const int, std::string*, std::string*, int, int, const unsigned char* bytes,
                 int size, void*) {
    // The encoded bytes are copied, since the pointer belongs to the loader. PackTexture later
    // reads them back from image->image and tells the format by its first bytes.
    image->image.assign(bytes, bytes + size);
    image->as_is = true;
    return true;
}

// tinygltf passes the user pointer back untouched; here it is the SiblingReader that PackModel was
// given. Asking whether a file exists runs the same reader that fetches it, and the contents are
// dropped.
bool SiblingExists(const std::string& path, void* reader) {
    return (*static_cast<const SiblingReader*>(reader))(path).has_value();
}

// The path goes on exactly as it came, so the reader sees the name tinygltf asked for with nothing
// expanded or resolved.
std::string SiblingPath(const std::string& path, void*) {
    return path;
}

// Hands tinygltf the contents of another file that the model names. A missing file is reported
// through the error text and a false return, which is how tinygltf expects its callbacks to fail.
bool ReadSibling(std::vector<unsigned char>* out, std::string* error, const std::string& path, void* reader) {
    const std::optional<Bytes> bytes = (*static_cast<const SiblingReader*>(reader))(path);
    if (!bytes) {
        *error = fmt::format("there is no file \"{}\" beside the model", path);
        return false;
    }
    out->assign(bytes->begin(), bytes->end());
    return true;
}

// tinygltf's set of callbacks has a place for writing, so it is filled with one that refuses.
bool WriteNothing(std::string* error, const std::string&, const std::vector<unsigned char>&, void*) {
    *error = "a model is only read";
    return false;
}

// Where an accessor's elements lie, each checked against its view and buffer.
struct Elements {
    // Points into a buffer of the model without owning it, so it holds only while the model lives
    // and its buffers are unchanged.
    const unsigned char* first = nullptr;
    std::size_t count = 0;
    // Bytes from the start of one element to the start of the next. It exceeds the element's own
    // size where attributes are interleaved: a position of 12 bytes and a normal of 12 in one view
    // give a stride of 24.
    std::size_t stride = 0;
    int componentType = 0;
    // Numbers in one element: 1 for a scalar, 3 for a VEC3, 16 for a MAT4.
    int width = 0;
    bool normalized = false;
};

// The way from an accessor's index to its bytes, for ReadFloats and ReadWholes alike. They read
// raw memory without further checks, so whatever keeps them inside the buffer has to be tested
// here. The caller names the shapes it can take and the largest count it accepts, and the text in
// what goes into the messages.
Elements Locate(const tinygltf::Model& model, int index, std::initializer_list<int> types, std::size_t maxCount,
                std::string_view what) {
    // The sign is tested before the cast, because -1, tinygltf's mark for an index that is not
    // set, would become a huge unsigned number.
    if (index < 0 || static_cast<std::size_t>(index) >= model.accessors.size())
        Fail(fmt::format("the {} names accessor {}, which is not there", what, index));
    const tinygltf::Accessor& accessor = model.accessors[static_cast<std::size_t>(index)];
    if (std::ranges::find(types, accessor.type) == types.end())
        Fail(fmt::format("accessor {} ({}) is of the wrong shape", index, what));
    if (accessor.sparse.isSparse)
        Fail(fmt::format("accessor {} ({}) is sparse, which is not read", index, what));
    // This limit comes before the sums below and before either reader reserves memory by the
    // count, so a small file cannot ask for a vast allocation.
    if (accessor.count > maxCount)
        Fail(fmt::format("accessor {} ({}) has more than {} elements", index, what, maxCount));
    // tinygltf answers with a negative number for a type it does not know, hence the test for zero
    // or less before these become unsigned sizes.
    const int componentSize = tinygltf::GetComponentSizeInBytes(static_cast<std::uint32_t>(accessor.componentType));
    const int width = tinygltf::GetNumComponentsInType(static_cast<std::uint32_t>(accessor.type));
    if (componentSize <= 0 || width <= 0)
        Fail(fmt::format("accessor {} ({}) has no known component type", index, what));
    if (accessor.bufferView < 0 || static_cast<std::size_t>(accessor.bufferView) >= model.bufferViews.size())
        Fail(fmt::format("accessor {} ({}) has no buffer view", index, what));
    const tinygltf::BufferView& view = model.bufferViews[static_cast<std::size_t>(accessor.bufferView)];
    if (view.buffer < 0 || static_cast<std::size_t>(view.buffer) >= model.buffers.size())
        Fail(fmt::format("buffer view {} has no buffer", accessor.bufferView));
    const std::vector<unsigned char>& buffer = model.buffers[static_cast<std::size_t>(view.buffer)].data;
    const std::size_t element = static_cast<std::size_t>(componentSize) * static_cast<std::size_t>(width);
    // A stride of zero means that elements lie tightly packed: a VEC3 of floats then has a stride
    // of 4 * 3 = 12.
    const std::size_t stride = view.byteStride ? view.byteStride : element;
    // Each size is far below 2^40, so none of the sums below can wrap.
    const bool fits =
        view.byteOffset <= buffer.size() && view.byteLength <= buffer.size() - view.byteOffset && stride >= element &&
        stride <= 252 && accessor.byteOffset <= view.byteLength &&
        (accessor.count == 0 || accessor.byteOffset + stride * (accessor.count - 1) + element <= view.byteLength);
    // The last element needs only its own bytes, not a whole stride. Three elements of 12 bytes at
    // stride 16 and offset 4 end at 4 + 16 * 2 + 12 = 48, so a view of 48 bytes is enough. A count
    // of zero is let through first, as count - 1 would wrap around. Comparing byteLength with what
    // is left after byteOffset avoids a sum of two sizes from the file.
    if (!fits)
        Fail(fmt::format("accessor {} ({}) reaches past its buffer", index, what));
    return {buffer.data() + view.byteOffset + accessor.byteOffset,
            accessor.count,
            stride,
            accessor.componentType,
            width,
            accessor.normalized};
}

// Each component as a number, integers scaled to [0, 1] or [-1, 1] where they are normalised.
std::vector<float> ReadFloats(const tinygltf::Model& model, int index, std::initializer_list<int> types,
                              std::size_t maxCount, std::string_view what) {
    // The result is flat, width numbers for each element with the stride's gaps left out, so
    // callers find element i at i * width.
    const Elements elements = Locate(model, index, types, maxCount, what);
    std::vector<float> numbers;
    numbers.reserve(elements.count * static_cast<std::size_t>(elements.width));
    for (std::size_t i = 0; i < elements.count; ++i) {
        const unsigned char* at = elements.first + i * elements.stride;
        for (int c = 0; c < elements.width; ++c) {
            // The first parameter only carries the type. The bytes are copied out with memcpy
            // because nothing here ensures that they are aligned for T. A normalised unsigned byte
            // of 51 becomes 51 / 255 = 0.2; a signed byte of -128 would give -1.008 and is raised
            // to -1. Floats pass a scale of 0, so the normalised flag leaves them as they are.
            const auto read = [&]<class T>(T, float scale) {
                T value;
                std::memcpy(&value, at + static_cast<std::size_t>(c) * sizeof(T), sizeof(T));
                const auto number = static_cast<float>(value);
                return elements.normalized && scale > 0 ? std::fmax(number / scale, -1.0F) : number;
            };
            float number = 0;
            switch (elements.componentType) {
            case TINYGLTF_COMPONENT_TYPE_FLOAT:
                number = read(float{}, 0);
                break;
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
                number = read(std::uint8_t{}, 255);
                break;
            case TINYGLTF_COMPONENT_TYPE_BYTE:
                number = read(std::int8_t{}, 127);
                break;
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
                number = read(std::uint16_t{}, 65535);
                break;
            case TINYGLTF_COMPONENT_TYPE_SHORT:
                number = read(std::int16_t{}, 32767);
                break;
            default:
                // Locate accepts component types whose size is known, which includes 32-bit
                // integers and doubles; those end here.
                Fail(fmt::format("accessor {} ({}) has components of a kind that holds no numbers", index, what));
            }
            // JSON has no way to write infinity or NaN, and the bounds and normals are computed
            // from these numbers, so they are refused at the source.
            if (!std::isfinite(number))
                Fail(fmt::format("accessor {} ({}) holds a number that is not finite", index, what));
            numbers.push_back(number);
        }
    }
    return numbers;
}

// The counterpart of ReadFloats for indices and joints: the same flat layout, but unsigned
// integers kept exact, with the normalised flag ignored. Signed and floating types are refused, so
// there is no negative index to deal with. Ten VEC4 elements give 40 numbers.
std::vector<std::uint32_t> ReadWholes(const tinygltf::Model& model, int index, std::initializer_list<int> types,
                                      std::size_t maxCount, std::string_view what) {
    const Elements elements = Locate(model, index, types, maxCount, what);
    std::vector<std::uint32_t> wholes;
    wholes.reserve(elements.count * static_cast<std::size_t>(elements.width));
    for (std::size_t i = 0; i < elements.count; ++i) {
        const unsigned char* at = elements.first + i * elements.stride;
        for (int c = 0; c < elements.width; ++c) {
            const auto read = [&]<class T>(T) {
                T value;
                std::memcpy(&value, at + static_cast<std::size_t>(c) * sizeof(T), sizeof(T));
                return static_cast<std::uint32_t>(value);
            };
            switch (elements.componentType) {
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
                wholes.push_back(read(std::uint8_t{}));
                break;
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
                wholes.push_back(read(std::uint16_t{}));
                break;
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
                wholes.push_back(read(std::uint32_t{}));
                break;
            default:
                Fail(fmt::format("accessor {} ({}) does not hold whole numbers", index, what));
            }
        }
    }
    return wholes;
}

// Right-handed to left-handed: X is mirrored, so turns about Y and Z go the other way.
Json Point(float x, float y, float z) {
    // Used for normals and moved keys as well as positions, since a direction is mirrored just as
    // a point is.
    return Json::array({-x, y, z});
}

// A quarter turn about Y, (0, 0.707, 0, 0.707), becomes (0, -0.707, 0, 0.707), while a turn about
// X keeps its direction. Place and the rotation keys of a clip must both go through here, or an
// animated node would turn against its resting pose.
Json Turn(float x, float y, float z, float w) {
    return Json::array({x, -y, -z, w});
}

// A matrix M of the source becomes S M S, with S the mirror of X.
std::array<float, 16> Mirrored(std::array<float, 16> m) {
    // The matrix is stored column by column, so entry (row, column) lies at column * 4 + row.
    // Multiplying by S on both sides negates an entry that is in the first row or the first column
    // but not both: 1, 2 and 3 are the rest of the first column, 4, 8 and 12 the rest of the first
    // row. Entry 0 is negated twice and stays. A shift of 5 along X, at 12, becomes -5.
    for (const int at : {1, 2, 3, 4, 8, 12})
        m[static_cast<std::size_t>(at)] = -m[static_cast<std::size_t>(at)];
    return m;
}

// FindPaths builds paths from this name and PackNode names the object with it. Both must use the
// same function, or the paths in skins and clips would point to objects that are not there. An
// unnamed node with index 7 becomes node7.
std::string NodeName(const tinygltf::Node& node, std::size_t index) {
    std::string name = node.name.empty() ? fmt::format("node{}", index) : node.name;
    // A slash would split the name of one object into a path of two.
    std::ranges::replace(name, '/', '_');
    return name;
}

// The value of that key of an object, or null for any other value, which tinygltf would not look into.
const tinygltf::Value& Extra(const tinygltf::Value& object, const char* key) {
    // Static because a reference to it is returned and must outlive the call. Callers need no test
    // for a missing key: they ask the result for its type, and null answers no.
    static const tinygltf::Value none;
    return object.IsObject() && object.Has(key) ? object.Get(key) : none;
}

// Reduces a name to lower-case letters, digits, underscores and hyphens, so "Walk Fast!" becomes
// "walk_fast_". The cast matters: isalnum is undefined for a negative char, which bytes above 127
// can be.
std::string FileNameOf(std::string name) {
    for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-')
            c = '_';
    }
    return ToLower(name);
}

// Holds the state of one packing: the node paths, the names already used and the growing result.
// Pack moves the result out, so an instance serves for a single call.
class ModelPacker {
public:
    // The model is kept by reference and must outlive the packer. The stem is the prefix of the
    // assets' names and of the template's.
    ModelPacker(const tinygltf::Model& model, std::string stem) : m_Model(model), m_Stem(std::move(stem)) {}

    PackedModel Pack() {
        if (m_Model.nodes.size() > ModelLimits::MAX_NODES)
            Fail(fmt::format("a model has more than {} nodes", ModelLimits::MAX_NODES));
        // One empty place for each node. The vector is not resized afterwards, which FindPaths
        // relies on when it keeps a reference into it.
        m_Paths.assign(m_Model.nodes.size(), std::nullopt);
        // Paths come before everything else, for two reasons. Skins and clips look them up by
        // node, whatever the order of the tree, and FindPaths refuses loops and excessive depth,
        // which PackNode descends without testing again.
        const std::vector<int> roots = Roots();
        for (const int root : roots)
            FindPaths(root, "", 1);

        // The top object takes the last part of the stem: "units/knight" gives "knight". Without a
        // slash rfind returns npos, and npos + 1 wraps to 0, so the whole stem is taken.
        Json top = {{"name", m_Stem.substr(m_Stem.rfind('/') + 1)}};
        Json clips = Json::array();
        for (std::size_t i = 0; i < m_Model.animations.size(); ++i)
            clips.push_back(Asset(PackClip(i)));
        Json components = Json::array();
        if (!clips.empty())
            components.push_back({{"class", "Plinth.Animation"}, {"playAutomatically", false}, {"clips", clips}});
        // A figure that a controller drives says so in the extras of its asset.
        if (const tinygltf::Value& animator = Extra(m_Model.asset.extras, "animator");
            animator.IsBool() && animator.Get<bool>())
            components.push_back({{"class", "Plinth.Animator"}});
        if (!components.empty())
            top["components"] = std::move(components);
        Json children = Json::array();
        for (const int root : roots)
            children.push_back(PackNode(root));
        top["children"] = std::move(children);
        // The template is kept apart from the assets. It refers to them by the full names that Add
        // and the pack methods return.
        m_Result.templateName = m_Stem + ".prefab";
        m_Result.modelTemplate = Bytes(top.dump(1));
        return std::move(m_Result);
    }

private:
    Json Asset(const std::string& name) const { return {{"$asset", name}}; }

    // Stores the content under the stem, so mesh0_0.mesh of "units/knight" becomes
    // "units/knight/mesh0_0.mesh". The full name is returned for the caller to wrap with Asset.
    std::string Add(const std::string& name, const Json& content) {
        std::string full = fmt::format("{}/{}", m_Stem, name);
        m_Result.assets.emplace_back(full, Bytes(content.dump()));
        return full;
    }

    // The default scene's nodes, or else every node that is no other's child.
    std::vector<int> Roots() const {
        if (!m_Model.scenes.empty()) {
            // A negative defaultScene means that the file names none, and the first scene is used.
            const std::size_t scene = m_Model.defaultScene >= 0 ? static_cast<std::size_t>(m_Model.defaultScene) : 0;
            if (scene >= m_Model.scenes.size())
                Fail("the default scene is not there");
            return m_Model.scenes[scene].nodes;
        }
        std::vector<bool> isChild(m_Model.nodes.size());
        for (const tinygltf::Node& node : m_Model.nodes) {
            for (const int child : node.children) {
                // Child indices that are out of range are passed over here, as this only marks
                // nodes. FindPaths reaches them through NodeAt and fails there.
                if (child >= 0 && static_cast<std::size_t>(child) < isChild.size())
                    isChild[static_cast<std::size_t>(child)] = true;
            }
        }
        std::vector<int> roots;
        for (std::size_t i = 0; i < isChild.size(); ++i) {
            if (!isChild[i])
                roots.push_back(static_cast<int>(i));
        }
        return roots;
    }

    // The checked way to a node, for indices that come straight from the file, such as children,
    // scene roots, joints and animation targets.
    const tinygltf::Node& NodeAt(int index) const {
        if (index < 0 || static_cast<std::size_t>(index) >= m_Model.nodes.size())
            Fail(fmt::format("node {} is not there", index));
        return m_Model.nodes[static_cast<std::size_t>(index)];
    }

    // Each node lies once in the tree, which is no deeper than a scene may be.
    void FindPaths(int index, const std::string& parent, std::size_t depth) {
        const tinygltf::Node& node = NodeAt(index);
        auto& path = m_Paths[static_cast<std::size_t>(index)];
        // A path that is already set means that the node has two parents, is listed twice or is
        // its own ancestor. The path is set before descending, so a loop is caught as soon as it
        // closes and the recursion ends.
        if (path)
            Fail(fmt::format("node {} is reached twice", index));
        if (depth > ModelLimits::MAX_DEPTH)
            Fail(fmt::format("the nodes are nested deeper than {}", ModelLimits::MAX_DEPTH));
        const std::string name = NodeName(node, static_cast<std::size_t>(index));
        // Paths start at the scene's roots and leave out the top object: a hand below an arm below
        // a root named body is "body/arm/hand".
        path = parent.empty() ? name : parent + "/" + name;
        for (const int child : node.children)
            FindPaths(child, *path, depth + 1);
    }

    // Writes position, rotation and scale. The three start as no movement at all, so whatever the
    // node leaves out keeps its neutral value.
    static void Place(const tinygltf::Node& node, Json& object) {
        std::array<double, 3> t{0, 0, 0};
        std::array<double, 4> r{0, 0, 0, 1};
        std::array<double, 3> s{1, 1, 1};
        // A full matrix takes the place of the separate fields and has to be split into a shift, a
        // turn and a scale, as the object has no place for a matrix.
        if (node.matrix.size() == 16) {
            const auto& m = node.matrix;
            t = {m[12], m[13], m[14]};
            // The length of a column is the scale along that axis, as a pure turn leaves columns
            // of length 1.
            const auto length = [&](int c) { return std::hypot(m[c * 4], m[c * 4 + 1], m[c * 4 + 2]); };
            s = {length(0), length(1), length(2)};
            // Lengths are never negative and so hide a mirroring; the sign of the determinant
            // shows it. The flip is then put on X, which is enough, since flipping another axis
            // differs from it only by a turn. What remains after dividing by the scale is a proper
            // turn, as the quaternion formulas require.
            const double determinant = m[0] * (m[5] * m[10] - m[9] * m[6]) - m[4] * (m[1] * m[10] - m[9] * m[2]) +
                                       m[8] * (m[1] * m[6] - m[5] * m[2]);
            if (determinant < 0)
                s[0] = -s[0];
            // A column of length zero has no direction, and at would divide by zero.
            if (s[0] == 0 || s[1] == 0 || s[2] == 0)
                Fail("a node's matrix has no turn");
            const auto at = [&](int row, int column) { return m[column * 4 + row] / s[column]; };
            // The turn of an orthonormal matrix.
            const double trace = at(0, 0) + at(1, 1) + at(2, 2);
            // Four formulas for one quaternion, chosen so that the square root is taken of a
            // number well above zero. For no turn the trace is 3, k is 0.25 and w is 0.25 / 0.25 =
            // 1. For a half turn about Y the diagonal is (-1, 1, -1) and the trace -1, where this
            // branch would divide by zero; the third one gives k = 2 * sqrt(4) = 4 and a turn of
            // (0, 1, 0, 0).
            if (trace > 0) {
                const double k = 0.5 / std::sqrt(trace + 1);
                r = {(at(2, 1) - at(1, 2)) * k, (at(0, 2) - at(2, 0)) * k, (at(1, 0) - at(0, 1)) * k, 0.25 / k};
            } else if (at(0, 0) > at(1, 1) && at(0, 0) > at(2, 2)) {
                const double k = 2 * std::sqrt(1 + at(0, 0) - at(1, 1) - at(2, 2));
                r = {0.25 * k, (at(0, 1) + at(1, 0)) / k, (at(0, 2) + at(2, 0)) / k, (at(2, 1) - at(1, 2)) / k};
            } else if (at(1, 1) > at(2, 2)) {
                const double k = 2 * std::sqrt(1 + at(1, 1) - at(0, 0) - at(2, 2));
                r = {(at(0, 1) + at(1, 0)) / k, 0.25 * k, (at(1, 2) + at(2, 1)) / k, (at(0, 2) - at(2, 0)) / k};
            } else {
                const double k = 2 * std::sqrt(1 + at(2, 2) - at(0, 0) - at(1, 1));
                r = {(at(0, 2) + at(2, 0)) / k, (at(1, 2) + at(2, 1)) / k, 0.25 * k, (at(1, 0) - at(0, 1)) / k};
            }
        } else {
            // tinygltf leaves these vectors empty where the file has no such field, so the size
            // tells whether there is anything to copy.
            if (node.translation.size() == 3)
                std::ranges::copy(node.translation, t.begin());
            if (node.rotation.size() == 4)
                std::ranges::copy(node.rotation, r.begin());
            if (node.scale.size() == 3)
                std::ranges::copy(node.scale, s.begin());
        }
        const auto all = [](const auto& numbers) {
            return std::ranges::all_of(numbers, [](double n) { return std::isfinite(n); });
        };
        // Tested after both branches, so it also catches NaN that came through the matrix, which
        // the comparison with zero above lets by.
        if (!all(t) || !all(r) || !all(s))
            Fail("a node's placement is not finite");
        const auto f = [](double n) { return static_cast<float>(n); };
        object["position"] = Point(f(t[0]), f(t[1]), f(t[2]));
        object["rotation"] = Turn(f(r[0]), f(r[1]), f(r[2]), f(r[3]));
        // The scale is not mirrored: with S on both sides of a diagonal matrix the two signs
        // cancel.
        object["scale"] = Json::array({f(s[0]), f(s[1]), f(s[2])});
    }

    // Builds the object for a node and, by recursion, those below it. Its meshes and skins are
    // added to the result on the way.
    Json PackNode(int index) {
        const tinygltf::Node& node = NodeAt(index);
        Json object = {{"name", NodeName(node, static_cast<std::size_t>(index))}};
        Place(node, object);
        Json children = Json::array();
        if (node.mesh >= 0) {
            if (static_cast<std::size_t>(node.mesh) >= m_Model.meshes.size())
                Fail(fmt::format("node {} names mesh {}, which is not there", index, node.mesh));
            if (node.skin >= 0 && static_cast<std::size_t>(node.skin) >= m_Model.skins.size())
                Fail(fmt::format("node {} names skin {}, which is not there", index, node.skin));
            const std::vector<tinygltf::Primitive>& primitives =
                m_Model.meshes[static_cast<std::size_t>(node.mesh)].primitives;
            for (std::size_t p = 0; p < primitives.size(); ++p) {
                // The indices have been checked just above, and Renderer and the methods below it
                // use mesh, part and skin without testing them again.
                Json renderer = Renderer(static_cast<std::size_t>(node.mesh), p, node.skin);
                // A mesh of several parts draws the others from children of the node, named after it.
                if (p == 0)
                    object["components"] = Json::array({renderer});
                else
                    children.push_back({{"name", fmt::format("{}_{}", object["name"].get<std::string>(), p)},
                                        {"components", Json::array({renderer})}});
            }
        }
        // The parts of the mesh thus come before the node's own children. They carry no placement
        // of their own and are not in m_Paths.
        for (const int child : node.children)
            children.push_back(PackNode(child));
        if (!children.empty())
            object["children"] = std::move(children);
        return object;
    }

    // Gathers what draws one part of a mesh. Whether the node has a skin decides the class, the
    // key of the mesh, the shader and the layout of the vertices, so the flag is passed on to the
    // mesh and the material.
    Json Renderer(std::size_t mesh, std::size_t part, int skin) {
        const bool skinned = skin >= 0;
        const auto [meshName, bounds] = PackMesh(mesh, part, skinned);
        const int material = m_Model.meshes[mesh].primitives[part].material;
        Json renderer = {{"class", skinned ? "Plinth.SkinnedMeshRenderer" : "Plinth.MeshRenderer"},
                         {skinned ? "sharedMesh" : "mesh", Asset(meshName)},
                         {"material", Asset(PackMaterial(material, skinned))}};
        if (skinned) {
            renderer["skin"] = Asset(PackSkin(static_cast<std::size_t>(skin)));
            renderer["rootBone"] = {{"$object", ""}};
            // The bounds come from PackMesh, already mirrored, and describe the vertices as
            // stored, before any joint moves them.
            renderer["localBounds"] = bounds;
        }
        return renderer;
    }

    // Writes one part as a mesh asset and returns its name with the bounds. The suffix keeps the
    // skinned form, which has weights and joints, apart from the plain form of the same part.
    std::pair<std::string, Json> PackMesh(std::size_t mesh, std::size_t part, bool skinned) {
        const std::string name = fmt::format("mesh{}_{}{}.mesh", mesh, part, skinned ? "_skinned" : "");
        const tinygltf::Primitive& primitive = m_Model.meshes[mesh].primitives[part];
        // A mode of -1 means unset, which glTF takes as triangles. Strips, fans, lines and points
        // are refused, as the index handling below goes in threes.
        if (primitive.mode != -1 && primitive.mode != TINYGLTF_MODE_TRIANGLES)
            Fail(fmt::format("mesh {} part {} is not made of triangles", mesh, part));
        // Gives -1 for a missing attribute, the same mark that tinygltf uses for an index that is
        // not set.
        const auto attribute = [&](const char* key) {
            const auto found = primitive.attributes.find(key);
            return found == primitive.attributes.end() ? -1 : found->second;
        };
        const std::string what = fmt::format("mesh {} part {}", mesh, part);
        if (attribute("POSITION") < 0)
            Fail(what + " has no positions");
        const std::vector<float> positions =
            ReadFloats(m_Model, attribute("POSITION"), {TINYGLTF_TYPE_VEC3}, ModelLimits::MAX_VERTICES, what);
        const std::size_t count = positions.size() / 3;
        // Reads an attribute that may be missing, in which case the result is empty. The vertex
        // count is the upper limit for the reader, and the size test catches too few: for 100
        // vertices, 99 texture coordinates give 198 numbers instead of 200. After this, a result
        // that is not empty can be indexed by any vertex.
        const auto optional = [&](const char* key, std::initializer_list<int> types, std::size_t width) {
            if (attribute(key) < 0)
                return std::vector<float>();
            std::vector<float> numbers = ReadFloats(m_Model, attribute(key), types, count, what);
            if (numbers.size() != count * width)
                Fail(fmt::format("{} has {} {} for {} vertices", what, numbers.size() / width, key, count));
            return numbers;
        };
        const std::vector<float> normals = optional("NORMAL", {TINYGLTF_TYPE_VEC3}, 3);
        const std::vector<float> uvs = optional("TEXCOORD_0", {TINYGLTF_TYPE_VEC2}, 2);
        // The accessor is looked at before ReadFloats has checked it, hence the range test here.
        // An index out of range gives false, and Locate then refuses it with a proper message.
        const bool rgba = attribute("COLOR_0") >= 0 &&
                          m_Model.accessors.size() > static_cast<std::size_t>(attribute("COLOR_0")) &&
                          m_Model.accessors[static_cast<std::size_t>(attribute("COLOR_0"))].type == TINYGLTF_TYPE_VEC4;
        const std::vector<float> colors = optional("COLOR_0", {TINYGLTF_TYPE_VEC3, TINYGLTF_TYPE_VEC4}, rgba ? 4 : 3);
        std::vector<float> weights;
        std::vector<std::uint32_t> joints;
        if (skinned) {
            weights = optional("WEIGHTS_0", {TINYGLTF_TYPE_VEC4}, 4);
            if (attribute("JOINTS_0") >= 0)
                joints = ReadWholes(m_Model, attribute("JOINTS_0"), {TINYGLTF_TYPE_VEC4}, count, what);
            // A missing attribute leaves its vector empty, so this one test covers both absence
            // and a wrong count.
            if (joints.size() != count * 4 || weights.size() != count * 4)
                Fail(what + " is skinned without a joint and a weight for each vertex");
            if (std::ranges::any_of(joints, [](std::uint32_t joint) { return joint >= Geometry::MAX_JOINTS; }))
                Fail(fmt::format("{} names a joint past the first {}", what, Geometry::MAX_JOINTS));
        }

        std::vector<std::uint32_t> triangles;
        if (primitive.indices >= 0) {
            triangles = ReadWholes(m_Model, primitive.indices, {TINYGLTF_TYPE_SCALAR}, ModelLimits::MAX_INDICES, what);
        } else {
            // Without indices the vertices are taken in order, three to a triangle: 0, 1, 2, then
            // 3, 4, 5.
            triangles.resize(count);
            for (std::size_t i = 0; i < count; ++i)
                triangles[i] = static_cast<std::uint32_t>(i);
        }
        // Must come before the swap and NormalsOf, which take whole triples and index the
        // positions without a test. With 24 vertices the highest index allowed is 23.
        if (triangles.size() % 3 != 0 ||
            std::ranges::any_of(triangles, [&](std::uint32_t index) { return index >= count; }))
            Fail(what + " has triangles that do not fit its vertices");
        // Mirroring turns every face over; the second and third corners change places to turn it back.
        for (std::size_t i = 0; i < triangles.size(); i += 3)
            std::swap(triangles[i + 1], triangles[i + 2]);
        // Worked out after the swap, since NormalsOf expects the changed order and undoes it. The
        // result is on the source's side, like normals read from the file, so both are mirrored
        // alike by Point below.
        const std::vector<float> faceNormals = normals.empty() ? NormalsOf(positions, triangles) : std::vector<float>();
        const std::vector<float>& shownNormals = normals.empty() ? faceNormals : normals;

        Json vertices = Json::array();
        Json surfaces = Json::array();
        // Starting from the infinities, the first vertex replaces both ends, whatever its sign.
        std::array<float, 3> low{INFINITY, INFINITY, INFINITY};
        std::array<float, 3> high{-INFINITY, -INFINITY, -INFINITY};
        for (std::size_t i = 0; i < count; ++i) {
            const float* p = &positions[i * 3];
            for (int axis = 0; axis < 3; ++axis) {
                // X is mirrored before comparing, because mirroring changes the order: values 1
                // and 3 become -1 and -3, so low is -3 and high is -1. That gives a centre of -2
                // and an extent of 1.
                const float value = axis == 0 ? -p[0] : p[axis];
                low[static_cast<std::size_t>(axis)] = std::fmin(low[static_cast<std::size_t>(axis)], value);
                high[static_cast<std::size_t>(axis)] = std::fmax(high[static_cast<std::size_t>(axis)], value);
            }
            // Pictures count their rows from the bottom, the source's texture coordinates from the top.
            Json vertex =
                Json::array({Point(p[0], p[1], p[2]),
                             uvs.empty() ? Json::array({0, 0}) : Json::array({uvs[i * 2], 1 - uvs[i * 2 + 1]})});
            if (!colors.empty()) {
                // A colour without alpha is written as opaque, so a vertex with a colour has four
                // numbers either way. Without colours the vertex has no third entry.
                const std::size_t width = rgba ? 4 : 3;
                vertex.push_back(Json::array({colors[i * width], colors[i * width + 1], colors[i * width + 2],
                                              rgba ? colors[i * width + 3] : 1.0F}));
            }
            vertices.push_back(std::move(vertex));
            const float* n = &shownNormals[i * 3];
            Json surface = {{"normal", Point(n[0], n[1], n[2])}};
            if (skinned) {
                surface["weights"] =
                    Json::array({weights[i * 4], weights[i * 4 + 1], weights[i * 4 + 2], weights[i * 4 + 3]});
                surface["joints"] =
                    Json::array({joints[i * 4], joints[i * 4 + 1], joints[i * 4 + 2], joints[i * 4 + 3]});
            }
            surfaces.push_back(std::move(surface));
        }
        // The zero box stands for a mesh without vertices, where low and high are still infinite
        // and their sum would be NaN.
        Json bounds = {{"center", Json::array({0, 0, 0})}, {"extents", Json::array({0, 0, 0})}};
        if (count > 0) {
            bounds["center"] = Json::array({(low[0] + high[0]) / 2, (low[1] + high[1]) / 2, (low[2] + high[2]) / 2});
            bounds["extents"] = Json::array({(high[0] - low[0]) / 2, (high[1] - low[1]) / 2, (high[2] - low[2]) / 2});
        }
        // Vertices and Surfaces run in parallel: entry i of both belongs to vertex i, the number
        // that Triangles refers to.
        return {Add(name, {{"Vertices", vertices}, {"Triangles", triangles}, {"Surfaces", surfaces}}), bounds};
    }

    // Each vertex faces as the triangles around it do, on the source's side of the mirror.
    static std::vector<float> NormalsOf(const std::vector<float>& positions,
                                        const std::vector<std::uint32_t>& triangles) {
        // Starts at zero, with three sums for each vertex, laid out like the positions.
        std::vector<float> normals(positions.size());
        for (std::size_t i = 0; i < triangles.size(); i += 3) {
            // The corners as the source had them: a, c, b after the swap.
            const float* a = &positions[triangles[i] * 3];
            const float* b = &positions[triangles[i + 2] * 3];
            const float* c = &positions[triangles[i + 1] * 3];
            const float u[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]};
            const float v[3] = {c[0] - a[0], c[1] - a[1], c[2] - a[2]};
            // The cross product is left at its own length, twice the triangle's area, so larger
            // faces weigh more in the sum. Corners (0,0,0), (1,0,0) and (0,1,0) give (0, 0, 1).
            const float n[3] = {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
            for (std::size_t corner = 0; corner < 3; ++corner) {
                for (std::size_t axis = 0; axis < 3; ++axis)
                    normals[triangles[i + corner] * 3 + axis] += n[axis];
            }
        }
        for (std::size_t i = 0; i < normals.size(); i += 3) {
            const float length = std::hypot(normals[i], normals[i + 1], normals[i + 2]);
            if (length > 0) {
                for (std::size_t axis = 0; axis < 3; ++axis)
                    normals[i + axis] /= length;
            } else {
                // A vertex that no triangle uses, or whose faces cancel out or have no area, has a
                // sum of zero. It is pointed along Y rather than divided by zero.
                normals[i + 1] = 1;
            }
        }
        return normals;
    }

    // Materials are shared, so the name is built first and a second request gets the name alone. A
    // part without a material uses one called default. A material used by both skinned and plain
    // parts is packed twice, as material2.mat and material2_skinned.mat, because the shaders
    // differ.
    std::string PackMaterial(int index, bool skinned) {
        const std::string name = fmt::format("{}{}.mat", index >= 0 ? fmt::format("material{}", index) : "default",
                                             skinned ? "_skinned" : "");
        if (m_Packed.contains(name))
            return fmt::format("{}/{}", m_Stem, name);
        m_Packed.insert(name);
        Json material = {{"ShaderName", skinned ? "Plinth/SkinnedLit" : "Plinth/Lit"}};
        if (index >= 0) {
            if (static_cast<std::size_t>(index) >= m_Model.materials.size())
                Fail(fmt::format("material {} is not there", index));
            const tinygltf::PbrMetallicRoughness& pbr =
                m_Model.materials[static_cast<std::size_t>(index)].pbrMetallicRoughness;
            if (pbr.baseColorFactor.size() == 4)
                material["color"] = pbr.baseColorFactor;
            // The picture is added to the result before the material that refers to it.
            if (pbr.baseColorTexture.index >= 0)
                material["mainTexture"] = Asset(PackTexture(pbr.baseColorTexture.index));
        }
        return Add(name, material);
    }

    // The caller has ruled out a negative index, so only the upper end is tested here.
    std::string PackTexture(int index) {
        if (static_cast<std::size_t>(index) >= m_Model.textures.size())
            Fail(fmt::format("texture {} is not there", index));
        const int source = m_Model.textures[static_cast<std::size_t>(index)].source;
        if (source < 0 || static_cast<std::size_t>(source) >= m_Model.images.size())
            Fail(fmt::format("texture {} has no picture", index));
        const std::vector<unsigned char>& bytes = m_Model.images[static_cast<std::size_t>(source)].image;
        // The length is tested first, so that memcmp and the indexing stay within the bytes. The
        // format is told from the content and not from the type that the file declares.
        const bool png = bytes.size() >= 8 && std::memcmp(bytes.data(), "\x89PNG", 4) == 0;
        const bool jpeg = bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF;
        if (!png && !jpeg)
            Fail(fmt::format("picture {} is neither PNG nor JPEG", source));
        // Named after the picture and not the texture, so textures 1 and 4 that both show picture
        // 0 share picture0.png, and the bytes are stored once.
        const std::string name = fmt::format("picture{}.{}", source, png ? "png" : "jpg");
        std::string full = fmt::format("{}/{}", m_Stem, name);
        if (m_Packed.insert(name).second)
            m_Result.assets.emplace_back(full, Bytes(std::string(bytes.begin(), bytes.end())));
        return full;
    }

    const std::string& PathOf(int node) const {
        // Called for its range check alone, which has to come before m_Paths is indexed.
        NodeAt(node);
        const auto& path = m_Paths[static_cast<std::size_t>(node)];
        // The place is still empty if no root leads to the node. The template has no object for
        // such a node, so a path to it would lead nowhere.
        if (!path)
            Fail(fmt::format("node {} is used but lies outside the scene", node));
        return *path;
    }

    // A skin used by several parts is packed on first use, and later calls return its name. Joint
    // k of a vertex means entry k of jointPaths and matrix k, so the order of skin.joints must be
    // kept.
    std::string PackSkin(std::size_t index) {
        const std::string name = fmt::format("skin{}.skin", index);
        if (!m_Packed.insert(name).second)
            return fmt::format("{}/{}", m_Stem, name);
        const tinygltf::Skin& skin = m_Model.skins[index];
        if (skin.joints.size() > Geometry::MAX_JOINTS)
            Fail(fmt::format("skin {} has more than {} joints", index, Geometry::MAX_JOINTS));
        Json paths = Json::array();
        for (const int joint : skin.joints)
            paths.push_back(PathOf(joint));
        std::vector<float> numbers;
        if (skin.inverseBindMatrices >= 0) {
            numbers = ReadFloats(m_Model, skin.inverseBindMatrices, {TINYGLTF_TYPE_MAT4}, Geometry::MAX_JOINTS,
                                 fmt::format("skin {}", index));
            // The reader's limit is the general one for joints; this test ties the count to this
            // skin, at 16 numbers for each joint. Two joints need 32.
            if (numbers.size() != skin.joints.size() * 16)
                Fail(fmt::format("skin {} has not one inverse bind for each joint", index));
        } else {
            // glTF takes missing matrices as identity, so one is written out for each joint and
            // the reader of the skin gets them either way.
            for (std::size_t i = 0; i < skin.joints.size(); ++i)
                numbers.insert(numbers.end(), {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1});
        }
        Json matrices = Json::array();
        for (std::size_t i = 0; i < numbers.size(); i += 16) {
            std::array<float, 16> matrix{};
            std::copy_n(numbers.begin() + static_cast<std::ptrdiff_t>(i), 16, matrix.begin());
            // The matrices are written one after the other in a flat list, in the source's order
            // of columns. They are mirrored like the vertices, or skin and joints would no longer
            // agree.
            for (const float number : Mirrored(matrix))
                matrices.push_back(number);
        }
        return Add(name, {{"jointPaths", paths}, {"inverseBindMatrices", matrices}});
    }

    // Writes one animation as a clip. The channels, each moving one property of one node, are
    // gathered into one track for each node.
    std::string PackClip(std::size_t index) {
        const tinygltf::Animation& animation = m_Model.animations[index];
        const std::string clipName = animation.name.empty() ? fmt::format("clip{}", index) : animation.name;
        std::string file = FileNameOf(clipName);
        if (!m_Packed.insert(file + ".anim").second)
            file = fmt::format("{}_{}", file, index);
        m_Packed.insert(file + ".anim");
        const std::string what = fmt::format("animation {}", index);

        // Keyed by node index, so several channels of a node meet in one track, and the tracks are
        // written in index order however the channels were listed.
        std::map<int, Json> tracks;
        float length = 0;
        for (const tinygltf::AnimationChannel& channel : animation.channels) {
            const std::string& property = channel.target_path;
            // Other targets, such as morph weights, have no place in a track and are passed over
            // before their sampler is looked at.
            if (property != "translation" && property != "rotation" && property != "scale")
                continue;
            if (channel.sampler < 0 || static_cast<std::size_t>(channel.sampler) >= animation.samplers.size())
                Fail(what + " names a sampler that is not there");
            const tinygltf::AnimationSampler& sampler = animation.samplers[static_cast<std::size_t>(channel.sampler)];
            const std::vector<float> times =
                ReadFloats(m_Model, sampler.input, {TINYGLTF_TYPE_SCALAR}, Plinth::AnimationClip::MAX_KEYS, what);
            for (std::size_t i = 0; i < times.size(); ++i) {
                // Times must rise strictly, so two keys at one moment are refused as well.
                if (times[i] < 0 || times[i] > Plinth::AnimationClip::MAX_LENGTH || (i > 0 && times[i] <= times[i - 1]))
                    Fail(what + " has key times out of order or beyond an hour");
            }
            const bool rotation = property == "rotation";
            const std::size_t width = rotation ? 4 : 3;
            // A cubic spline keeps an in-tangent, the value and an out-tangent for each key; the value is taken.
            const bool cubic = sampler.interpolation == "CUBICSPLINE";
            // The limit is three times that for keys because of the cubic layout; the size test
            // below then demands the exact number.
            const std::vector<float> values =
                ReadFloats(m_Model, sampler.output, {rotation ? TINYGLTF_TYPE_VEC4 : TINYGLTF_TYPE_VEC3},
                           Plinth::AnimationClip::MAX_KEYS * 3, what);
            if (values.size() != times.size() * width * (cubic ? 3 : 1))
                Fail(what + " has not one value for each key time");
            Json keys = Json::array();
            for (std::size_t i = 0; i < times.size(); ++i) {
                // For a cubic rotation, key 2 starts at element 6 and its value is element 7, so v
                // points at number 7 * 4 = 28. Otherwise the value of key 2 is element 2, at
                // number 8.
                const float* v = &values[(cubic ? i * 3 + 1 : i) * width];
                keys.push_back(rotation              ? Turn(v[0], v[1], v[2], v[3])
                               : property == "scale" ? Json::array({v[0], v[1], v[2]})
                                                     : Point(v[0], v[1], v[2]));
            }
            // The clip is as long as its latest key in any packed channel. Times rise, so the last
            // one of a channel is its greatest.
            if (!times.empty())
                length = std::fmax(length, times.back());
            // The map creates a null entry for a node it has not met, which is how the next line
            // knows a new track. The new entry is already counted when the size is compared with
            // the limit.
            Json& track = tracks[channel.target_node];
            if (track.is_null()) {
                if (tracks.size() > Plinth::AnimationClip::MAX_TRACKS)
                    Fail(fmt::format("{} moves more than {} nodes", what, Plinth::AnimationClip::MAX_TRACKS));
                // A channel without a target node has the index -1, which PathOf refuses through
                // NodeAt.
                track = {{"path", PathOf(channel.target_node)}};
            }
            // Only translation changes its name. The keys become positionTimes and positions,
            // rotationTimes and rotations, scaleTimes and scales.
            const std::string key = property == "translation" ? "position" : property;
            track[key + "Times"] = times;
            track[key + "s"] = std::move(keys);
        }
        Json all = Json::array();
        for (auto& [node, track] : tracks)
            all.push_back(std::move(track));
        Json clip = {{"name", clipName}, {"length", length}, {"wrapMode", "Loop"}, {"tracks", all}};
        if (Json events = Events(Extra(animation.extras, "events"), what); !events.empty())
            clip["events"] = std::move(events);
        return Add(file + ".anim", clip);
    }

    // glTF has no events: an animation lists them in its extras, as a clip does; the clip's reader checks the names.
    static Json Events(const tinygltf::Value& list, const std::string& what) {
        Json events = Json::array();
        // A missing list is null and counts as no events, and so does a value of another kind. The
        // caller then leaves the key out of the clip.
        if (!list.IsArray())
            return events;
        if (list.ArrayLen() > Plinth::AnimationClip::MAX_EVENTS)
            Fail(fmt::format("{} has more than {} events", what, Plinth::AnimationClip::MAX_EVENTS));
        for (std::size_t i = 0; i < list.ArrayLen(); ++i) {
            const tinygltf::Value& event = list.Get(static_cast<int>(i));
            const tinygltf::Value& time = Extra(event, "time");
            const tinygltf::Value& function = Extra(event, "functionName");
            // Extra gives null for an entry that is not an object, so that case fails here too.
            if (!time.IsNumber() || !function.IsString())
                Fail(fmt::format("{} has an event without a time or a function", what));
            // Written as the negation of being in range, so that NaN, for which both comparisons
            // are false, is refused too.
            if (!(time.GetNumberAsDouble() >= 0 && time.GetNumberAsDouble() <= Plinth::AnimationClip::MAX_LENGTH))
                Fail(fmt::format("{} has an event beyond an hour", what));
            Json out = {{"time", time.GetNumberAsDouble()}, {"functionName", function.Get<std::string>()}};
            // The parameters are optional. One of another kind, such as an intParameter of 2.5, is
            // left out without an error.
            if (const tinygltf::Value& text = Extra(event, "stringParameter"); text.IsString())
                out["stringParameter"] = text.Get<std::string>();
            if (const tinygltf::Value& number = Extra(event, "intParameter"); number.IsInt())
                out["intParameter"] = number.GetNumberAsInt();
            events.push_back(std::move(out));
        }
        return events;
    }

    const tinygltf::Model& m_Model;
    std::string m_Stem;
    // The path of each node by its index, filled by FindPaths. An empty place means that the node
    // is not in the packed tree.
    std::vector<std::optional<std::string>> m_Paths;
    // File names without the stem, noted by materials, pictures, skins and clips. The extensions
    // keep the kinds from clashing with each other.
    std::set<std::string> m_Packed;
    PackedModel m_Result;
};

} // namespace

// The entry point. Failures from here on carry the model's path, so the messages further in need
// only say what is wrong inside it.
PackedModel PackModel(const std::string& path, const Bytes& source, const SiblingReader& readSibling) {
    // Comes before the length is narrowed to the unsigned int that tinygltf takes, so the limit
    // must stay within that type.
    if (source.size() > ModelLimits::MAX_SOURCE_BYTES)
        Fail(fmt::format("{}: a model is larger than {} bytes", path, ModelLimits::MAX_SOURCE_BYTES));
    tinygltf::TinyGLTF loader;
    loader.SetImageLoader(KeepPicture, nullptr);
    // The callbacks take a plain void pointer, which is why const is cast away; they cast it back
    // to const and only call the reader. The reader has to last until loading is done.
    loader.SetFsCallbacks(
        {SiblingExists, SiblingPath, ReadSibling, WriteNothing, const_cast<SiblingReader*>(&readSibling)});
    tinygltf::Model model;
    std::string error;
    std::string warning;
    const auto* bytes = reinterpret_cast<const unsigned char*>(source.data());
    const auto size = static_cast<unsigned int>(source.size());
    // The extension decides, in either case of letters, so "Knight.GLB" is read as binary and
    // other names as text.
    const bool binary = ToLower(path).ends_with(".glb");
    // The last argument is the base directory. It is empty, so names of neighbouring files are not
    // put behind a folder, and finding them beside the model is left to the reader.
    const bool read =
        binary ? loader.LoadBinaryFromMemory(&model, &error, &warning, bytes, size, "")
               : loader.LoadASCIIFromString(&model, &error, &warning, reinterpret_cast<const char*>(bytes), size, "");
    if (!read)
        Fail(fmt::format("{}: {}", path, Trim(error)));
    const std::string lowered = ToLower(path);
    // Drops the extension: "Units/Knight.glb" gives "units/knight", and from it the template
    // "units/knight.prefab".
    std::string stem = lowered.substr(0, lowered.rfind('.'));
    try {
        return ModelPacker(model, std::move(stem)).Pack();
    } catch (const FormatError& failure) {
        // Packing errors do not know the file, so its path is put in front here. The failures
        // above name it themselves and lie outside the try, so it is not added twice.
        Fail(fmt::format("{}: {}", path, failure.what()));
    }
}

} // namespace Quill::Pack
