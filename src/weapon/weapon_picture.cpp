#include "weapon/weapon_picture.h"

namespace tavrinel::weapon {

// Joins the job's prefix and the source's suffix, e.g. 권사 with SourceParadise gives
// "\image\globe-42.jpg".
std::string weaponPicturePath(std::string_view job, int source) {
  const WeaponPictureKindRow* kind = findWeaponPictureKind(job);
  const std::string_view suffix = weaponPictureSuffix(source);
  if (!kind || suffix.empty()) return {};
  std::string path = "\\image\\";
  path += kind->prefix;
  path += '-';
  path += suffix;
  path += ".jpg";
  return path;
}

}  // namespace tavrinel::weapon
