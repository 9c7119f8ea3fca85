/*
 * Builds the table of named pictures and sorting layers from JSON, then adds the SVG files of the
 * art folder and loads their text. Read replaces the table and skips bad entries one at a time,
 * while LoadArt stops at the first art file it cannot use. LoadArt has to follow the reading of
 * the JSON, since Read clears the pictures and table entries take precedence over files of the
 * same name. Lookups always give a result: an unknown picture or layer gets a fallback, with one
 * warning per name.
 */
#include "engine/render/Pictures.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/render/SvgCheck.h"

namespace eng {
namespace {
// Black text on light pictures, white on dark ones.
Color ContrastOn(Color c) {
    // Weighted brightness on a 0 to 1 scale: pure green gives 0.587 and gets black text, pure red
    // gives 0.299 and gets white.
    float luminance = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
    return luminance > 0.55f ? Color::Black() : Color::White();
}

bool ReadPicture(const std::string& name, const Json& j, Picture& out, std::string& err) {
    if (!j.is_object()) {
        err = "expected object";
        return false;
    }
    // Starts from the defaults, so a key left out keeps its default value. After a failure `out`
    // may be half filled, and Read drops it.
    out = {};
    out.name = name;
    LoadContext ctx;
    std::string e;
    bool labelColorSet = false;
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& key = it.key();
        if (key == "shape") {
            // A value that is not text becomes an empty string and ends in the same error as an
            // unknown shape name.
            std::string s = it->is_string() ? it->get<std::string>() : "";
            if (s == "rect") out.shape = PictureShape::Rect;
            else if (s == "rounded") out.shape = PictureShape::Rounded;
            else if (s == "ellipse") out.shape = PictureShape::Ellipse;
            else if (s == "star") out.shape = PictureShape::Star;
            else {
                err = "field \"shape\": expected \"rect\", \"rounded\", \"ellipse\" or \"star\"";
                return false;
            }
        } else if (key == "color") {
            if (!ReadColor(*it, out.color, e)) {
                err = "field \"color\": " + e;
                return false;
            }
        } else if (key == "labelColor") {
            if (!ReadColor(*it, out.labelColor, e)) {
                err = "field \"labelColor\": " + e;
                return false;
            }
            labelColorSet = true;
        } else if (key == "label") {
            if (!ReadField(*it, out.label, ctx, e)) {
                err = "field \"label\": " + e;
                return false;
            }
        } else if (key == "size") {
            // A single number means a square: 0.5 gives 0.5 x 0.5. Zero is accepted; only negative
            // sides are refused below.
            if (it->is_number()) out.size = {it->get<float>(), it->get<float>()};
            else if (!ReadField(*it, out.size, ctx, e)) {
                err = "field \"size\": " + e;
                return false;
            }
            if (out.size.x < 0 || out.size.y < 0) {
                err = "field \"size\": must not be negative";
                return false;
            }
        } else if (key == "svg") {
            if (!it->is_string() || it->get<std::string>().empty()) {
                err = "field \"svg\": expected a file under the data folder";
                return false;
            }
            out.svg = it->get<std::string>();
        } else if (key == "border") {
            if (!ReadField(*it, out.border, ctx, e) || out.border < 0) {
                err = "field \"border\": expected a width of zero or more";
                return false;
            }
        } else if (key == "radius") {
            if (!ReadField(*it, out.radius, ctx, e)) {
                err = "field \"radius\": " + e;
                return false;
            }
        } else {
            // A misspelt key rejects the whole picture, so the mistake shows up in the log instead
            // of being ignored.
            err = "unknown field \"" + key + "\"";
            return false;
        }
    }
    // Left until all keys are read, because "color" may come after any other key and the contrast
    // depends on its final value.
    if (!labelColorSet) out.labelColor = ContrastOn(out.color);
    return true;
}
} // namespace

void PictureTable::Read(const Json& doc, const std::string& file) {
    pictures_.clear();
    layers_.clear();
    layerRank_.clear();
    if (!doc.is_object()) {
        Log::Error("{}: expected an object with \"pictures\"; no pictures loaded", file);
    } else {
        if (auto it = doc.find("sortingLayers"); it != doc.end()) {
            if (!it->is_array()) Log::Error("{}: \"sortingLayers\" must be a list of names", file);
            else
                for (const auto& l : *it) {
                    if (!l.is_string()) {
                        Log::Error("{}: a sorting layer name is not text; skipped", file);
                        continue;
                    }
                    std::string name = l.get<std::string>();
                    // A repeated name keeps its first place. The rank is the name's index in
                    // layers_, so both must be extended together.
                    if (layerRank_.count(name)) continue;
                    layerRank_[name] = static_cast<int>(layers_.size());
                    layers_.push_back(name);
                }
        }
        if (auto it = doc.find("pictures"); it != doc.end()) {
            if (!it->is_object()) Log::Error("{}: \"pictures\" must be an object of name -> picture", file);
            else
                for (auto p = it->begin(); p != it->end(); ++p) {
                    Picture pic;
                    std::string err;
                    if (ReadPicture(p.key(), p.value(), pic, err)) pictures_[p.key()] = std::move(pic);
                    else Log::Error("{}: picture \"{}\": {}; skipped", file, p.key(), err);
                }
        }
    }
    // Guarantees a "Default" layer after every read, even of an empty document. With the list
    // "Background", "Foreground" it goes in front, and their ranks move from 0 and 1 to 1 and 2 to
    // match their new indexes.
    if (!layerRank_.count("Default")) {
        layers_.insert(layers_.begin(), "Default");
        for (auto& [name, rank] : layerRank_) ++rank;
        layerRank_["Default"] = 0;
    }
}

void PictureTable::LoadFile(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        Log::Warning("{}: cannot open; every picture draws as a magenta box", path);
        // Reading an empty object clears the old contents and still sets up the "Default" layer.
        Read(Json::object(), path);
        return;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    // The last two arguments turn exceptions off and allow comments in the JSON; a syntax error
    // then gives a discarded value, tested below.
    Json doc = Json::parse(ss.str(), nullptr, false, true);
    if (doc.is_discarded()) {
        Log::Error("{}: not valid JSON; every picture draws as a magenta box", path);
        Read(Json::object(), path);
        return;
    }
    Read(doc, path);
}

namespace {
// Art files are named in data: they stay inside the data folder.
bool InsideData(const std::string& file) {
    std::filesystem::path p(file);
    if (file.empty() || p.is_absolute()) return false;
    // Compares whole path parts, so "art/../coin.svg" is refused while a file called "a..b.svg" is
    // accepted.
    return std::none_of(p.begin(), p.end(), [](const std::filesystem::path& part) { return part == ".."; });
}

bool ReadArt(const std::string& dataDir, Picture& picture, std::string& error) {
    const std::string path = dataDir + "/" + picture.svg;
    if (!InsideData(picture.svg)) {
        error = "picture \"" + picture.name + "\": SVG file \"" + picture.svg + "\" is outside the data folder";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": SVG file of picture \"" + picture.name + "\" not found";
        return false;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    // PictureAtlas::Find returns null unless both svgText and a positive svgSize are present, so a
    // picture has no atlas region until it has been through here.
    picture.svgText = ss.str();
    std::string why;
    if (!CheckSvg(picture.svgText, picture.svgSize, why)) {
        error = path + ": broken SVG (" + why + ")";
        return false;
    }
    return true;
}
} // namespace

bool PictureTable::LoadArt(const std::string& dataDir, std::string& error) {
    namespace fs = std::filesystem;
    const fs::path art = fs::path(dataDir) / "art";
    std::error_code ec;
    // A missing art folder is not an error: pictures from the table may still name SVG files
    // elsewhere under the data folder.
    if (fs::is_directory(art, ec)) {
        std::vector<fs::path> files;
        for (auto it = fs::recursive_directory_iterator(art, ec); !ec && it != fs::recursive_directory_iterator();
             it.increment(ec))
            if (it->is_regular_file() && it->path().extension() == ".svg") files.push_back(it->path());
        std::sort(files.begin(), files.end()); // the first broken file named is the same on every machine
        for (const fs::path& f : files) {
            // The file art/hero/torso.svg gets the name "hero/torso". generic_string keeps the
            // separators as forward slashes on every platform, so names in data match everywhere.
            std::string name = f.lexically_relative(art).replace_extension().generic_string();
            // An entry without its own "svg" stays a plain shape, even though a file of its name
            // exists.
            if (pictures_.count(name)) continue; // a table entry of that name has its own settings
            Picture p;
            p.name = name;
            p.svg = "art/" + f.lexically_relative(art).generic_string();
            p.labelColor = ContrastOn(p.color);
            pictures_[name] = std::move(p);
        }
    }
    std::vector<Picture*> withArt;
    for (auto& [name, p] : pictures_)
        if (!p.svg.empty()) withArt.push_back(&p);
    // pictures_ has no fixed order; sorting by name settles which broken file is reported when
    // there are several. Pictures after that one are left unread.
    std::sort(withArt.begin(), withArt.end(), [](const Picture* a, const Picture* b) { return a->name < b->name; });
    for (Picture* p : withArt)
        if (!ReadArt(dataDir, *p, error)) return false;
    return true;
}

const Picture& PictureTable::Find(const std::string& name) {
    if (auto it = pictures_.find(name); it != pictures_.end()) return it->second;
    auto it = missing_.find(name);
    if (it == missing_.end()) {
        Log::Warning("Unknown picture \"{}\": drawn as a magenta box", name);
        Picture p;
        p.name = name;
        p.color = {1, 0, 1, 1};
        // The label is cut to 12 characters: "hero/torso_left" shows as "hero/torso_l".
        p.label = name.substr(0, 12);
        p.labelColor = Color::Black();
        it = missing_.emplace(name, std::move(p)).first;
    }
    return it->second;
}

int PictureTable::SortingLayerRank(const std::string& layer) {
    if (auto it = layerRank_.find(layer); it != layerRank_.end()) return it->second;
    if (unknownLayers_.insert(layer).second) Log::Warning("Unknown sorting layer \"{}\": drawn in \"Default\"", layer);
    auto d = layerRank_.find("Default");
    // The 0 covers a table on which Read has not run yet and which therefore has no layers.
    return d == layerRank_.end() ? 0 : d->second;
}

} // namespace eng
