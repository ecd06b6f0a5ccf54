/*
 * Registers a factory for each program window with the Program, under that window's kName, so the
 * runtime can build any form from its name alone. The add template takes the name from the type
 * itself, so each registered name is the kName of the class its factory builds. main calls
 * registerAllForms before program.start, so the start form's name is registered by the time the
 * program starts.
 */
#include "forms.h"

#include "accessories/accessory_dialog.h"
#include "accessories/faction_dialog.h"
#include "accessories/shark_dialog.h"
#include "help/about_box.h"
#include "help/help_menu.h"
#include "help/help_pages.h"
#include "pieces/custom_piece_dialog.h"
#include "pieces/fixed_piece_dialog.h"
#include "pieces/preset_piece_dialog.h"
#include "pieces/synthesis_picker.h"
#include "pieces/synthesis_stones.h"
#include "sheet/food_dialog.h"
#include "sheet/form1.h"
#include "sheet/spare_tooltip.h"
#include "sheet/target_dialog.h"
#include "statefile/state_dialogs.h"
#include "weapon/boss_weapon_dialog.h"
#include "weapon/dungeon_weapon_dialog.h"
#include "weapon/hero_token_weapon_dialog.h"
#include "weapon/manual_weapon_dialog.h"
#include "weapon/weapon_menu.h"

namespace tavrinel {

namespace {
// The factory builds the form for the Program it is called with and returns it in a unique_ptr, so
// whoever calls the factory owns the new form.
template <class T>
void add(ui::Program& p) {
  p.registerForm(T::kName, [](ui::Program& program) { return std::make_unique<T>(program); });
}
}  // namespace

void registerAllForms(ui::Program& program) {
  // Form1 is the window that kStartForm names.
  add<sheet::Form1>(program);
  add<sheet::Form16>(program);
  add<sheet::Form22>(program);
  add<sheet::Form25>(program);
  add<pieces::Form5>(program);
  add<pieces::Form19>(program);
  add<accessories::Form10>(program);
  add<accessories::Form20>(program);
  add<accessories::Form21>(program);
  add<weapon::Form2>(program);
  add<weapon::Form3>(program);
  add<weapon::Form4>(program);
  add<weapon::Form6>(program);
  add<weapon::Form18>(program);
  add<statefile::Form23>(program);
  add<statefile::Form24>(program);
  add<pieces::Form12>(program);
  add<pieces::Form13>(program);
  add<pieces::Form14>(program);
  add<help::Form7>(program);
  add<help::Form8>(program);
  add<help::Form9>(program);
  add<help::Form11>(program);
  add<help::Form15>(program);
  add<help::Form17>(program);
}

}  // namespace tavrinel
