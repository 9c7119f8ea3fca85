#pragma once
// The picture table (data/pictures.json): there is no art, so each picture a sprite names is drawn as a
// coloured shape with an optional short label. The same file lists the sorting layers, back to front.
//
//   {"sortingLayers": ["Background", "Default", "Foreground"],
//    "pictures": {"Coin": {"shape": "ellipse", "color": "#FFD23F", "label": "$", "size": [0.5, 0.5]}, ...}}
//
// shape: "rect", "rounded" (corner radius "radius" in units, default a quarter of the shorter side) or
// "ellipse" or "star" (five points, one up); size in world units at scale 1; "labelColor" defaults to black or white, whichever reads better.
// "svg": "art/props/coin.svg" (a file under data/) draws that art, tinted by "color", instead of the shape
// wherever textures are drawn; the shape stays the stand-in elsewhere. Every SVG file under data/art/ is a
// picture too, named by its path there without ".svg" ("hero/torso"), white, 1 x 1 unit.
// "border": 0.3 (picture units, with "svg") makes UI images draw the art nine-sliced: a frame that wide keeps
// its size, corners unstretched, however the image is stretched.
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Reflection.h"

namespace eng {

enum class PictureShape { Rect, Rounded, Ellipse, Star };

struct Picture {
    std::string name;
    PictureShape shape = PictureShape::Rect;
    Color color = Color::White();
    std::string label;
    Color labelColor = Color::Black();
    Vector2 size{1, 1};
    float radius = -1; // rounded corners; < 0: a quarter of the shorter side
    std::string svg;     // the art's file under the data folder; empty: the shape only
    std::string svgText; // the art itself, read by LoadArt
    Vector2 svgSize{};   // the art's own width and height (its viewBox)
    float border = 0;    // > 0: UI images draw the art nine-sliced with a frame this wide (picture units)
};

class PictureTable {
public:
    // Reads the table from a JSON document; entries with errors are skipped with a log line naming them.
    void Read(const Json& doc, const std::string& file);
    // Reads data/pictures.json; a missing or broken file leaves an empty table and logs why.
    void LoadFile(const std::string& path);
    // Adds the SVG parts under <dataDir>/art and reads and checks every picture's SVG file; false with
    // `error` naming the first file that is missing or broken.
    bool LoadArt(const std::string& dataDir, std::string& error);
    const std::unordered_map<std::string, Picture>& all() const { return pictures_; }

    // The picture of that name, or the magenta stand-in (logged once per name) when there is none.
    const Picture& Find(const std::string& name);
    bool Has(const std::string& name) const { return pictures_.count(name) != 0; }
    // Back-to-front rank of a sorting layer; "Default" is 0 unless the list places it; unknown names log once.
    int SortingLayerRank(const std::string& layer);
    const std::vector<std::string>& sortingLayers() const { return layers_; }

private:
    std::unordered_map<std::string, Picture> pictures_;
    std::unordered_map<std::string, Picture> missing_;
    std::vector<std::string> layers_;
    std::unordered_map<std::string, int> layerRank_;
    std::unordered_set<std::string> unknownLayers_;
};

} // namespace eng
