#pragma once
// Checks that every picture the skeletons' skins name has its art loaded.
#include <functional>
#include <string>

namespace eng {

class PictureTable;
class SkeletonData;
class Skin;
struct Attachment;

// Every skeleton file under <dataDir>/skeletons, parsed (and cached) through SkeletonData::Load.
void ForEachSkeletonFile(const std::string& dataDir, const std::function<void(const SkeletonData&)>& fn);

// False with `error` naming the skeleton, skin, slot and the missing art file for the first attachment whose
// picture is not in the table.
bool CheckSkeletonPictures(const std::string& dataDir, const PictureTable& table, std::string& error);

} // namespace eng
