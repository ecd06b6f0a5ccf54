#pragma once
// Design steps that the two preset piece dialogs share: the captioned option frames, the stat word
// labels and the "확인" / "취소" row.
#include <string_view>

#include "ui/control.h"

namespace tavrinel::pieces {

inline void designOptionFrame(ui::Control& frame, ui::Rect place, std::string_view caption) {
  frame.setRect(place);
  frame.setBorder(true);
  frame.setCaption(caption);
}

inline void designStatWord(ui::Control& label, ui::Rect place, std::string_view word,
                           ui::Align align = ui::Align::Left) {
  label.setRect(place);
  label.setTransparent(true);
  label.setAlignment(align);
  label.setCaption(word);
}

// "확인" starts disabled: the opener or the dialog's own rule enables it.
inline void designConfirmRow(ui::Control& confirm, ui::Control& cancel, int top) {
  confirm.setRect({240, top, 1335, 495});
  confirm.setCaption("확인");
  confirm.setEnabled(false);
  cancel.setRect({1800, top, 1335, 495});
  cancel.setCaption("취소");
}

}  // namespace tavrinel::pieces
