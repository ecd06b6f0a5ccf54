#pragma once
// The weapon picture rule: the job's prefix, a hyphen, the weapon source's suffix and ".jpg" in the
// image folder. The weapon dialogs load it when a weapon is equipped; the state file rebuilds the
// weapon slot's picture from the saved WeaponSource with the same rule.
#include <array>
#include <string>
#include <string_view>

namespace tavrinel::weapon {

// WeaponSource codes: which dialog and option produced the worn weapon.
enum WeaponSourceCode : int {
  SourceNone = 0,
  SourceLostRuins = 1,     // Form3 "영린족 유적지"
  SourceParadise = 2,      // Form3 "낙원 사원"
  SourceHongdon = 3,       // Form3 "홍돈족 소굴"
  SourceSpiderNest = 4,    // Form3 "거미 둥지"
  SourceSeaSnakeBoss = 5,  // Form4 "바다뱀 보급기지 무기", first boss option
  SourceSeaSnakeChief = 6,
  SourceSharkBoss = 7,  // Form4 "핏빛 상어항 무기", first boss option
  SourceSharkChief = 8,
  SourceManual = 9,        // Form6, typed in
  SourceHeroToken20 = 10,  // Form18 "20개"
  SourceHeroToken40 = 11,  // "40개"
  SourceHeroToken70 = 12,  // "70개"
};

// Bits of the six jobs, for tables whose lines serve several jobs.
enum JobBit : unsigned {
  JobBlade = 1u << 0,     // 검사
  JobFist = 1u << 1,      // 권사
  JobAxe = 1u << 2,       // 역사
  JobKnife = 1u << 3,     // 암살자
  JobForce = 1u << 4,     // 기공사
  JobSummoner = 1u << 5,  // 소환사
  EveryJob = (1u << 6) - 1,
};

// WeaponPictureKind: the picture prefix of each job.
struct WeaponPictureKindRow {
  std::string_view job;  // the job box's text, compared character for character
  std::string_view prefix;
  JobBit bit;
};

inline constexpr std::array<WeaponPictureKindRow, 6> WeaponPictureKind{{
    {"검사", "blade", JobBlade},
    {"권사", "globe", JobFist},
    {"역사", "axe", JobAxe},
    {"암살자", "knife", JobKnife},
    {"기공사", "tablet", JobForce},
    {"소환사", "stick", JobSummoner},
}};

// WeaponPictureSuffix: the picture suffix of each weapon source.
struct WeaponPictureSuffixRow {
  int source;
  std::string_view suffix;
};

inline constexpr std::array<WeaponPictureSuffixRow, 12> WeaponPictureSuffix{{
    {SourceLostRuins, "41"},
    {SourceParadise, "42"},
    {SourceHongdon, "43"},
    {SourceSpiderNest, "44"},
    {SourceSeaSnakeBoss, "P123"},
    {SourceSeaSnakeChief, "P"},
    {SourceSharkBoss, "S123"},
    {SourceSharkChief, "S"},
    {SourceManual, "g"},
    {SourceHeroToken20, "대수"},
    {SourceHeroToken40, "대수"},
    {SourceHeroToken70, "대수"},
}};

// The row of a job text, nullptr for any text that is none of the six jobs.
constexpr const WeaponPictureKindRow* findWeaponPictureKind(std::string_view job) {
  for (const WeaponPictureKindRow& row : WeaponPictureKind)
    if (row.job == job) return &row;
  return nullptr;
}

// The job's bit, 0 for any text that is none of the six jobs.
constexpr unsigned jobBit(std::string_view job) {
  const WeaponPictureKindRow* row = findWeaponPictureKind(job);
  return row ? row->bit : 0u;
}

// The suffix of a source, empty for 0 and every code outside 1..12.
constexpr std::string_view weaponPictureSuffix(int source) {
  for (const WeaponPictureSuffixRow& row : WeaponPictureSuffix)
    if (row.source == source) return row.suffix;
  return {};
}

// The program path of the weapon picture ("\image\blade-41.jpg"), or empty when the job text has
// no prefix or the source no suffix: then no picture is to be loaded.
std::string weaponPicturePath(std::string_view job, int source);

}  // namespace tavrinel::weapon
