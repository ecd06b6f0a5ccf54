#pragma once
// Module1: the one record of state that every window shares. Plain fields with no behaviour; the
// main window's timers poll it and the dialogs fill it when they are confirmed.
#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace tavrinel::state {

// An on/off value stored as -1 (true) or 0 (false) and nothing else: some readers compare with 0,
// some with -1.
class Flag {
 public:
  constexpr Flag() = default;
  constexpr Flag(bool on) : raw_(on ? -1 : 0) {}  // NOLINT(google-explicit-constructor)
  constexpr Flag& operator=(bool on) {
    raw_ = on ? -1 : 0;
    return *this;
  }
  constexpr operator bool() const { return raw_ != 0; }  // NOLINT(google-explicit-constructor)
  [[nodiscard]] constexpr std::int16_t raw() const { return raw_; }

 private:
  std::int16_t raw_ = 0;
};

// An array indexed by piece slot 1..8.
template <class T>
struct SlotArray {
  std::array<T, 8> v{};
  constexpr T& operator[](int slot) { return v.at(static_cast<std::size_t>(slot - 1)); }
  constexpr const T& operator[](int slot) const { return v.at(static_cast<std::size_t>(slot - 1)); }
};

inline constexpr int kSlots = 8;

// Index orders shared by every window.
enum PieceStatKind : int {
  StatPenetration = 0,  // 관통
  StatAccuracy,         // 명중
  StatCritical,         // 치명
  StatDefence,          // 방어
  StatBlock,            // 막기
  StatEvasion,          // 회피
  StatMaxHealth,        // 최대생명력
  StatCritDefence       // 치명타방어
};
inline constexpr int kPieceStatKinds = 8;
inline constexpr std::array<const char*, kPieceStatKinds> kPieceStatNames{"관통", "명중", "치명",       "방어",
                                                                          "막기", "회피", "최대생명력", "치명타방어"};

inline constexpr int kPieceSets = 9;
inline constexpr std::array<const char*, kPieceSets> kPieceSetNames{
    "잃어버린 영린족 보패", "바다뱀 보패(최상급)", "바다뱀 보패(영웅)", "기타 보패",       "대수월 대영웅 보패",
    "홍돈 방어보패",        "낙원 회피보패",       "여왕 치명보패",     "핏빛 상어항 보패"};
inline constexpr int kCustomSetRow = 3;

inline constexpr int kSetCounters = 8;
// Row 0 counts into counter 0, rows 1 and 2 (both grades of 바다뱀) into counter 1, row r >= 3 into r - 1.
constexpr int setCounterOfRow(int row) {
  return row <= 1 ? row : row - 1;
}

inline constexpr int kSetTiers = 3;  // 3세트, 5세트, 8세트
inline constexpr int kSetEffectIconFlags = 6;

// 관통, 명중, 치명, 방어, 막기, 회피, 대응 (대응 enters the 치명타방어 row)
enum SynthKind : int {
  SynthPenetration = 0,
  SynthAccuracy,
  SynthCritical,
  SynthDefence,
  SynthBlock,
  SynthEvasion,
  SynthCounter
};
inline constexpr int kSynthKinds = 7;

inline constexpr int kAccessorySlots = 5;  // 귀걸이1, 귀걸이2, 반지1, 반지2, 목걸이
inline constexpr std::array<const char*, kAccessorySlots> kAccessorySlotNames{"귀걸이1", "귀걸이2", "반지1", "반지2",
                                                                              "목걸이"};
enum AccessoryStatKind : int {
  AccAttack = 0,   // 공격력
  AccCritDamage,   // 치명타피해량 (percent)
  AccPenetration,  // 관통
  AccAccuracy,     // 명중
  AccCritical,     // 치명
  AccDefence,      // 방어
  AccBlock,        // 막기
  AccEvasion,      // 회피
  AccExtraDamage,  // 추가 피해
  AccMaxHealth,    // 최대생명력
  AccCritDefence   // 치명타방어
};
inline constexpr int kAccessoryStatKinds = 11;

// 공격력, 방어력, 회피율, 막기 확률, 추가 피해: not the order of the GemBonusKind codes
enum GemBonusSlot : int { GemAttack = 0, GemDefence, GemEvasionRate, GemBlockRate, GemExtraDamage };
inline constexpr int kGemBonusSlots = 5;
inline constexpr int kGemTypes = 10;

inline constexpr std::array<const char*, 6> kJobs{"검사", "권사", "역사", "암살자", "기공사", "소환사"};

// StatTotal is kept for every StatRow but 생명력.
enum TotalRow : int {
  TotalAttack = 0,
  TotalPenetration,
  TotalAccuracy,
  TotalCritical,
  TotalDefence,
  TotalBlock,
  TotalEvasion,
  TotalCritDefence
};
inline constexpr int kTotalRows = 8;
// StatRate is kept for every StatRateKind but 막기율.
enum RateKind : int {
  RateExpectedAttack = 0,  // 기대공격력
  RateDamageReduction,     // 피해감소율 (from 관통)
  RateHit,                 // 명중률
  RateCritical,            // 치명률
  RateCritDamage,          // 치명타피해량
  RateDefence,             // 방어율
  RateBlock,               // 막기율 (never kept)
  RateEvasion,             // 회피율
  RateCritDefence          // 치명타방어율
};
inline constexpr int kRateKinds = 9;

struct TotalsState {
  std::array<double, kPieceStatKinds> PieceStatSum{};
  std::array<double, kTotalRows> StatTotal{};
  std::array<double, kRateKinds> StatRate{};  // the 막기율 entry is never written
  Flag BlockZeroShown;
};

struct PieceState {
  std::array<SlotArray<Flag>, kPieceSets> SetPieceEquipped{};
  SlotArray<std::array<double, kPieceStatKinds>> PieceStat{};
  std::array<std::int16_t, kSetCounters> SetPieceCount{};
};

struct SetBonusState {
  std::array<Flag, kSetCounters> SetPresent{};
  std::array<std::array<double, kPieceStatKinds>, kSetCounters> SetBonusStat{};
  std::array<std::array<Flag, kSetTiers>, kSetCounters> SetBonusActive{};
  std::array<std::array<std::int16_t, kPieceStatKinds>, kSetTiers> CustomSetBonus{};
  std::array<Flag, kSetEffectIconFlags> SetEffectIconState{};
};

struct SynthesisState {
  SlotArray<std::int16_t> PieceSynthMax{};
  std::array<SlotArray<std::int16_t>, kSynthKinds> PieceSynth{};
  std::string SynthKindName;
  std::int16_t SynthStoneValue = 0;
};

struct WeaponState {
  Flag WeaponEquipped;
  std::int16_t WeaponSource = 0;
  double WeaponAttack = 0;
  std::array<double, kPieceStatKinds> WeaponStat{};
  std::array<Flag, kGemTypes> GemFlag{};
  std::int16_t GemBonusKind = 0;
  std::array<double, kGemBonusSlots> GemBonus{};
};

struct AccessoryState {
  std::array<Flag, kAccessorySlots> AccessoryEquipped{};
  std::array<std::int16_t, kAccessorySlots> AccessoryKind{};
  std::array<std::array<double, kAccessoryStatKinds>, kAccessorySlots> AccessoryStat{};
};

struct CombatState {
  Flag DrawStanceOn;      // 발도 자세, 검사
  Flag LightningSlashOn;  // 번개베기 2심화, 검사
  Flag CounterOn;         // 반격 1심화, 권사
  Flag ImunjeongjuOn;     // 이문정주, 권사
  Flag LandslideOn;       // 산사태 1심화, 권사
  Flag GaleOn;            // 광풍 2심화, 역사
  Flag StealthStanceOn;   // 은신 자세, 암살자
  Flag InfiltrationOn;    // 잠입 2심화, 암살자
  Flag SpineStabOn;       // 척추찌르기 2심화, 암살자
  Flag DecoyOn;           // 나무토막 2심화, 암살자
  double SkillCritBonus = 0;
  double SkillCritDamageBonus = 0;
  double StealthEvasionBonus = 0;
  double SkillEvasionBonus = 0;
  double DecoyEvasionBonus = 0;
  std::int16_t FoodCrit = 0;
  std::int16_t FoodDefence = 0;
  double FoodHealth = 0;
  double TargetDamageReduction = 0;
};

struct HoverState {
  SlotArray<Flag> BoardHoverFlag{};  // by piece number 1..8
  std::array<Flag, 10> AccessoryHoverFlag{};
  Flag SetHoverFlag;
};

struct ViewState {
  std::int16_t BoardPage = 0;
  std::int16_t ItemHelpPage = 0;
  std::int16_t PieceHelpPage = 0;
  std::int16_t SynthHelpPage = 0;
  std::int16_t SkillHelpPage = 0;
  float DragStartX = 0;
  float DragStartY = 0;  // the vertical grab point, so that a drag follows the mouse from its first move
};

struct Module1 : TotalsState,
                 PieceState,
                 SetBonusState,
                 SynthesisState,
                 WeaponState,
                 AccessoryState,
                 CombatState,
                 HoverState,
                 ViewState {};

}  // namespace tavrinel::state
