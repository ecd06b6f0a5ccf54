// The main window's target and food buttons.
#include "sheet/food_dialog.h"
#include "sheet/form1.h"
#include "sheet/target_dialog.h"

namespace tavrinel::sheet {

namespace {
// Damage reduction of the preset targets, in percent.
constexpr double kBalaraReduction = 10.7;
constexpr double kPoisonAnglerReduction = 11.27;
}  // namespace

void Form1::wireTargetFood() {
  Command40.onClick = [this] { ApplyTargetPreset(kBalaraReduction); };
  Command41.onClick = [this] { ApplyTargetPreset(kPoisonAnglerReduction); };
  Command42.onClick = [this] { OpenTargetInput(); };
  Command43.onClick = [this] { OpenFoodDialog(); };
  Command44.onClick = [this] { ClearFoodBonus(); };
}

void Form1::ApplyTargetPreset(double reduction) {
  state().TargetDamageReduction = reduction;
}

void Form1::OpenTargetInput() {
  program().show<Form22>();
}

void Form1::OpenFoodDialog() {
  program().show<Form25>();
}

// An open food window keeps its boxes.
void Form1::ClearFoodBonus() {
  state().FoodCrit = 0;
  state().FoodDefence = 0;
  state().FoodHealth = 0;
}

}  // namespace tavrinel::sheet
