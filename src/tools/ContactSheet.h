#pragma once
// The art check of the skeletal models: every skin's attachments must name a loaded picture, and a contact
// sheet shows every character in every skin, posed in one animation, in one PNG to look over.
#include <string>
#include <vector>

namespace game {

struct ContactSheetOptions {
    std::string dataDir;
    std::string outPng;             // empty: check only
    std::string animation = "idle"; // the pose shown (skeletons without it show their setup pose)
    float time = 0;                 // seconds into that animation
    int cellWidth = 180, cellHeight = 220;
};

class ContactSheet {
public:
    explicit ContactSheet(ContactSheetOptions options) : options_(std::move(options)) {}
    // Runs the check and draws the sheet; false when an attachment names no loaded picture, the art does
    // not load or the PNG cannot be written. `problems` lists each.
    bool Run(std::vector<std::string>& problems);
    int cellsDrawn() const { return cells_; }

private:
    ContactSheetOptions options_;
    int cells_ = 0;
};

} // namespace game
