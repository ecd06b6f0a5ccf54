#include "qt/widgets.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOption>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QWheelEvent>

#include "qt/caption_layout.h"
#include "qt/design_pictures.h"
#include "qt/input_binding.h"
#include "qt/pictures.h"
#include "qt/stand_in.h"
#include "qt/text.h"

namespace tavrinel::qt::detail {

namespace {

QString text(const std::string& s) {
  QString t = QString::fromStdString(s);
  t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return t;
}

void setColors(QWidget* w, QPalette::ColorRole backRole, ui::Color back, QPalette::ColorRole foreRole, ui::Color fore) {
  QPalette pal = w->palette();
  for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
    pal.setColor(g, backRole, qcolor(back));
    pal.setColor(g, foreRole, qcolor(fore));
  }
  pal.setColor(QPalette::Disabled, backRole, qcolor(back));
  if (pal != w->palette()) w->setPalette(pal);
}

// A row of a list box or of the job box's drop-down list, its text whole inside the row. A list
// box shows whole rows only: its rows share its height out evenly, as many as fit.
class RowDelegate : public QStyledItemDelegate {
 public:
  RowDelegate(QObject* parent, bool shareHeight) : QStyledItemDelegate(parent), shareHeight_(shareHeight) {}

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    const int least = rowHeight(option.fontMetrics);
    const auto* list = qobject_cast<const QAbstractItemView*>(option.widget);
    const int room = list && shareHeight_ ? list->viewport()->height() : 0;
    size.setHeight(room >= least ? room / (room / least) : least);
    return size;
  }

  void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyleOptionViewItem row = option;
    initStyleOption(&row, index);
    const QString text = row.text;
    row.text.clear();
    const QWidget* w = option.widget;
    const QStyle* style = w ? w->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &row, p, w);
    const bool selected = option.state & QStyle::State_Selected;
    const QPalette::ColorGroup group = option.state & QStyle::State_Enabled ? QPalette::Active : QPalette::Disabled;
    p->save();
    // The smoothed fringe under a few finals stays in its own row, and the row's top line clear.
    p->setClipRect(rowInkClip(option.rect));
    p->setPen(option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
    p->setFont(option.font);
    const QRect area = rowTextArea(option.rect, option.fontMetrics);
    drawCaption(*p, oneLine(text, option.fontMetrics, area.width()), area, Qt::AlignLeft);
    p->restore();
  }

 private:
  bool shareHeight_;
};

// Labels, image boxes and picture boxes: text or picture over an optional background.
class LabelWidget : public Bound<QLabel> {
 public:
  using Bound::Bound;

  void setStandIn(StandIn standIn) {
    if (standIn_ == standIn) return;
    standIn_ = std::move(standIn);
    update();
  }
  [[nodiscard]] const QString& standIn() const { return standIn_.name; }
  [[nodiscard]] QRectF standInRoom() const { return detail::standInRoom(standIn_, contentsRect()); }

 protected:
  void paintEvent(QPaintEvent* e) override {
    if (!standIn_.name.isEmpty() && text().isEmpty()) {
      QPainter p(this);
      drawFrame(&p);
      paintTile(p, contentsRect(), standIn_, font());
      return;
    }
    if (text().isEmpty()) {
      QLabel::paintEvent(e);
      return;
    }
    QPainter p(this);
    drawFrame(&p);
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    drawShown(p, caption_.get(input().control(), this, false), this);
  }

 private:
  StandIn standIn_;
  CaptionCache caption_;
};

// A graphical button draws its back colour, its picture centred and its caption at the bottom.
class ButtonWidget : public Bound<QPushButton> {
 public:
  using Bound::Bound;

  // `standIn`: the name shown in place of a picture that is not there.
  void setLook(bool graphical, QColor back, QPixmap picture, QString standIn) {
    graphical_ = graphical;
    back_ = back;
    picture_ = std::move(picture);
    standIn_ = std::move(standIn);
    update();
  }
  [[nodiscard]] const QString& standIn() const { return standIn_; }
  [[nodiscard]] bool showsPicture() const { return graphical_ && !picture_.isNull(); }
  [[nodiscard]] QRectF standInRoom() const { return tileRoom(tileArea()); }

 protected:
  bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }

  // Return and Enter press the button that has the focus, as Space does, through the same click
  // as the mouse's; a key held down presses it once.
  void keyPressEvent(QKeyEvent* e) override {
    if (e->key() != Qt::Key_Return && e->key() != Qt::Key_Enter) {
      QPushButton::keyPressEvent(e);
      return;
    }
    if (!isEnabled() || !isVisible()) {
      e->ignore();
      return;
    }
    if (!e->isAutoRepeat()) click();
    e->accept();
  }

  void paintEvent(QPaintEvent*) override {
    if (!graphical_) {
      // The style draws the button; the caption stands inside its edge like every other caption.
      QStylePainter p(this);
      QStyleOptionButton option;
      initStyleOption(&option);
      option.text.clear();
      p.drawControl(QStyle::CE_PushButton, option);
      p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
      drawShown(p, caption_.get(input().control(), this, false), this);
      return;
    }
    QPainter p(this);
    const QRect r = rect();
    p.fillRect(r, back_);
    if (!picture_.isNull())
      p.drawPixmap((r.width() - picture_.width()) / 2, (r.height() - picture_.height()) / 2, picture_);
    else if (!standIn_.isEmpty())
      paintTile(p, tileArea(), {standIn_, back_, {}, {}}, font());
    if (!text().isEmpty()) {
      p.setPen(isEnabled() ? QColor(Qt::black) : QColor(128, 128, 128));
      drawShown(p, caption_.get(input().control(), this, showsPicture()), this);
    }
    // An edge all round, so that buttons side by side or stacked read as separate buttons, and
    // a raised (or, pressed, sunken) bevel right inside it on every side: the caption, centred
    // inside the bevel, is then centred between the edges too.
    const bool down = isDown();
    const QColor light(255, 255, 255);
    const QColor shadow(160, 160, 160);
    p.setPen(QColor(96, 96, 96));
    p.drawRect(r.adjusted(0, 0, -1, -1));
    const QRect bevel = r.adjusted(1, 1, -1, -1);
    p.setPen(down ? shadow : light);
    p.drawLine(bevel.topLeft(), bevel.topRight());
    p.drawLine(bevel.topLeft(), bevel.bottomLeft());
    p.setPen(down ? light : shadow);
    p.drawLine(bevel.bottomLeft(), bevel.bottomRight());
    p.drawLine(bevel.topRight(), bevel.bottomRight());
    // The keyboard focus shows as a dotted rectangle, as in the classic toolkit.
    if (hasFocus()) {
      QStyleOptionFocusRect focus;
      focus.initFrom(this);
      focus.rect = r.adjusted(3, 3, -3, -3);
      focus.backgroundColor = back_;
      style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &p, this);
    }
  }

 private:
  [[nodiscard]] QRect tileArea() const { return rect().adjusted(2, 2, -2, -2); }

  bool graphical_ = false;
  QColor back_;
  QPixmap picture_;
  QString standIn_;
  CaptionCache caption_;
};

// The runtime sets an option button's value; a click only reports itself.
class OptionWidget : public Bound<QRadioButton> {
 public:
  using Bound::Bound;

 protected:
  void paintEvent(QPaintEvent*) override {
    QStylePainter p(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.rect = optionCircle(rect());
    p.drawPrimitive(QStyle::PE_IndicatorRadioButton, option);
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    const ShownCaption& shown = caption_.get(input().control(), this, false);
    drawShown(p, shown, this);
    if (!hasFocus()) return;
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    const QRect ink = captionInk(shown.lines, fontMetrics(), shown.box, shown.align);
    focus.rect = ink.isEmpty() ? option.rect : ink.adjusted(-1, -1, 1, 1) & rect();
    p.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
  }
  void nextCheckState() override {}
  // The whole rectangle takes the click, not only the circle and its text.
  bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }

 private:
  CaptionCache caption_;
};

// A list: a click on an item, a drag over the items and the keys pick.
class ListWidget : public Bound<QListWidget> {
 public:
  using Bound::Bound;
  PickGuard& guard() { return guard_; }

 protected:
  void mousePressEvent(QMouseEvent* e) override {
    const PickGuard::Scope pick(guard_);
    QListWidget::mousePressEvent(e);
  }
  void mouseMoveEvent(QMouseEvent* e) override {
    const PickGuard::Scope pick(guard_);
    QListWidget::mouseMoveEvent(e);
  }
  // As many whole rows as fit share the height out; the few pixels over stand below them, so
  // that no row shows in part.
  void resizeEvent(QResizeEvent* e) override {
    QListWidget::resizeEvent(e);
    if (e->size().height() == e->oldSize().height()) return;
    const int least = rowHeight(fontMetrics());
    const int room = contentsRect().height();
    const int rows = std::max(1, room / least);
    setViewportMargins(0, 0, 0, room >= least ? room - rows * (room / rows) : 0);
    scheduleDelayedItemsLayout();
  }
  void keyPressEvent(QKeyEvent* e) override {
    // Tab and the like only move the focus; letters jump to an item as the keys do.
    const PickGuard::Scope pick(guard_);
    QListWidget::keyPressEvent(e);
  }

 private:
  PickGuard guard_;
};

// A combo box: an item picked from its open list, or the arrow keys while it has the focus.
class ComboWidget : public Bound<QComboBox> {
 public:
  using Bound::Bound;
  PickGuard& guard() { return guard_; }

  void showPopup() override {
    listOpen_ = true;
    QComboBox::showPopup();
  }
  void hidePopup() override {
    QComboBox::hidePopup();
    // The pick from the list is reported right after the list closes.
    QTimer::singleShot(0, this, [this] { listOpen_ = false; });
  }
  [[nodiscard]] bool picking() const { return listOpen_ || guard_.picking(); }

 protected:
  void keyPressEvent(QKeyEvent* e) override {
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
      e->ignore();
      return;
    }
    if (!isNavigationKey(e)) {
      QComboBox::keyPressEvent(e);
      return;
    }
    const PickGuard::Scope pick(guard_);
    QComboBox::keyPressEvent(e);
  }
  // The wheel does not turn a closed box.
  void wheelEvent(QWheelEvent* e) override { e->ignore(); }

 private:
  PickGuard guard_;
  bool listOpen_ = false;
};

// A frame as the classic toolkit draws it: an etched line round it whose top runs through the
// middle of its caption, and the caption at the left over the frame's own colour; or a bare area
// where the design gives it no border.
class FrameWidget : public Bound<QGroupBox> {
 public:
  using Bound::Bound;

  void setBorder(bool on) {
    if (border_ == on) return;
    border_ = on;
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    if (!border_) return;
    QPainter p(this);
    const QColor back = palette().color(QPalette::Window);
    const QRect line = frameLine(fontMetrics(), rect());
    p.setPen(back.darker(160));
    p.drawRect(line.adjusted(0, 0, -2, -2));
    p.setPen(back.lighter(160));
    p.drawRect(line.adjusted(1, 1, -1, -1));
    if (title().isEmpty()) return;
    const ShownCaption& shown = caption_.get(input().control(), this, false);
    const QRect ink = captionInk(shown.lines, fontMetrics(), shown.box, shown.align);
    p.fillRect(ink.adjusted(-2, 0, 2, 0), back);
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    drawCaption(p, shown.lines, shown.box, shown.align);
  }

 private:
  bool border_ = true;
  CaptionCache caption_;
};

using TextWidget = Bound<QLineEdit>;

QPixmap pictureOf(Session& session, const ui::Control& c) {
  if (c.picture().empty()) return designPicture(c);
  return session.pictures().get(session.program().path(c.picture()));
}

void applyLabel(QLabel* w, const ui::Control& c) {
  const QString caption = text(c.caption());
  if (w->text() != caption) w->setText(caption);
  w->setAlignment(horizontal(c.alignment()) | Qt::AlignTop);
  setColors(w, QPalette::Window, c.backColor(), QPalette::WindowText, c.foreColor());
  w->setAutoFillBackground(!c.transparent());
  w->setFrameStyle(c.border() ? (QFrame::Box | QFrame::Plain) : QFrame::NoFrame);
  if (!c.autoSize()) {
    fitLines(w, c, caption);
    return;
  }
  // A label that sizes itself to its text.
  const CaptionLines lines = breakCaption(caption, w->fontMetrics(), QWIDGETSIZE_MAX);
  int width = 0;
  for (const QString& line : lines.lines) width = std::max(width, w->fontMetrics().horizontalAdvance(line));
  const QMargins m = textMargins(c, w);
  const QRect r = placeOf(c);
  w->setGeometry(r.left(), r.top(), width + m.left() + m.right(), lines.height() + m.top() + m.bottom());
}

void applyPicture(Session& session, LabelWidget* w, const ui::Control& c) {
  const QPixmap picture = pictureOf(session, c);
  if (picture.isNull())
    w->clear();
  else
    w->setPixmap(picture);
  w->setStandIn(standInOf(session, picture, c));
  w->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  w->setFrameStyle(c.border() ? (QFrame::Box | QFrame::Plain) : QFrame::NoFrame);
  // A bordered image box that takes its picture's size is two pixels a side larger: one for the
  // frame line, one of space, so the frame never covers the picture's edge.
  const int inset = c.border() && c.kind() == ui::Kind::Image && !c.stretch() ? 1 : 0;
  w->setMargin(inset);
  if (c.kind() == ui::Kind::Image) {
    w->setScaledContents(c.stretch());
    w->setAutoFillBackground(false);
  } else {
    setColors(w, QPalette::Window, c.backColor(), QPalette::WindowText, c.foreColor());
    w->setAutoFillBackground(true);
  }
}

void applyItems(ControlView& view, const std::function<void(const QStringList&)>& fill) {
  const ui::Control& c = *view.control;
  if (view.items == c.items()) return;
  view.items = c.items();
  QStringList items;
  for (const std::string& item : c.items()) items << QString::fromStdString(item);
  fill(items);
}

void applyKind(Session& session, ControlView& view) {
  const ui::Control& c = *view.control;
  QWidget* w = view.widget;
  switch (c.kind()) {
    case ui::Kind::Label:
      applyLabel(static_cast<QLabel*>(w), c);
      return;
    case ui::Kind::Image:
    case ui::Kind::PictureBox:
      applyPicture(session, static_cast<LabelWidget*>(w), c);
      return;
    case ui::Kind::CommandButton: {
      auto* b = static_cast<ButtonWidget*>(w);
      b->setText(text(c.caption()));
      const QPixmap picture = pictureOf(session, c);
      b->setLook(c.graphical(), qcolor(c.backColor()), picture, missingPicture(picture, c));
      // A caption under a picture keeps the window's font.
      fitButtonCaption(b, c, b->showsPicture() ? QString() : b->text());
      return;
    }
    case ui::Kind::OptionButton: {
      auto* o = static_cast<OptionWidget*>(w);
      // A button laid out as a bare circle has no room for its caption and shows none.
      const QString caption = text(c.caption());
      const bool room = textArea(c, o).width() >= o->fontMetrics().horizontalAdvance(caption.left(1));
      o->setText(room ? caption : QString());
      o->setChecked(c.value());
      setColors(o, QPalette::Window, c.backColor(), QPalette::WindowText, c.foreColor());
      o->setAutoFillBackground(true);
      return;
    }
    case ui::Kind::Frame: {
      auto* f = static_cast<FrameWidget*>(w);
      // Without a border a frame shows no caption either, as in the classic toolkit.
      f->setBorder(c.border());
      f->setTitle(c.border() ? text(c.caption()) : QString());
      setColors(f, QPalette::Window, c.backColor(), QPalette::WindowText, c.foreColor());
      f->setAutoFillBackground(true);
      return;
    }
    case ui::Kind::ListBox: {
      auto* l = static_cast<ListWidget*>(w);
      const QSignalBlocker quiet(l);
      applyItems(view, [l](const QStringList& items) {
        l->clear();
        l->addItems(items);
      });
      if (l->currentRow() != c.listIndex()) {
        if (c.listIndex() < 0) l->clearSelection();
        l->setCurrentRow(c.listIndex());
      }
      setColors(l, QPalette::Base, c.backColor(), QPalette::Text, c.foreColor());
      // The strip under the last whole row, too.
      setColors(l, QPalette::Window, c.backColor(), QPalette::WindowText, c.foreColor());
      l->setAutoFillBackground(true);
      return;
    }
    case ui::Kind::ComboBox: {
      auto* b = static_cast<ComboWidget*>(w);
      const QSignalBlocker quiet(b);
      applyItems(view, [b](const QStringList& items) {
        b->clear();
        b->addItems(items);
      });
      if (b->currentIndex() != c.listIndex()) b->setCurrentIndex(c.listIndex());
      if (c.maxLength() > 0 && b->lineEdit()->maxLength() != c.maxLength()) b->lineEdit()->setMaxLength(c.maxLength());
      // Setting the same text again would move the caret of a user who is typing.
      const QString t = QString::fromStdString(c.text());
      if (b->currentText() != t) b->setEditText(t);
      setColors(b, QPalette::Base, c.backColor(), QPalette::Text, c.foreColor());
      return;
    }
    case ui::Kind::TextBox: {
      auto* e = static_cast<TextWidget*>(w);
      const QString t = QString::fromStdString(c.text());
      if (e->text() != t) e->setText(t);
      e->setAlignment(horizontal(c.alignment()) | Qt::AlignVCenter);
      setColors(e, QPalette::Base, c.backColor(), QPalette::Text, c.foreColor());
      return;
    }
    case ui::Kind::Timer:
      return;
  }
}

}  // namespace

QWidget* createControlWidget(Session& session, const std::shared_ptr<FormState>& form, ControlView& view,
                             QWidget* parent) {
  const ui::Kind kind = view.control->kind();
  auto input = [&](bool clickOnRelease) { return ControlInput(session, form, view, clickOnRelease); };
  switch (kind) {
    case ui::Kind::Label:
    case ui::Kind::Image:
    case ui::Kind::PictureBox: {
      auto* w = new LabelWidget(input(true), parent);
      w->setTextFormat(Qt::PlainText);
      w->setWordWrap(true);
      w->setIndent(0);
      return w;
    }
    case ui::Kind::CommandButton: {
      auto* w = new ButtonWidget(input(false), parent);
      w->setAutoDefault(false);
      QObject::connect(w, &QPushButton::clicked, w,
                       [w] { w->input().send([](ui::Program& p, ui::Control& c) { p.click(c); }); });
      return w;
    }
    case ui::Kind::OptionButton: {
      auto* w = new OptionWidget(input(false), parent);
      w->setAutoExclusive(false);
      QObject::connect(w, &QRadioButton::clicked, w,
                       [w] { w->input().send([](ui::Program& p, ui::Control& c) { p.click(c); }); });
      return w;
    }
    case ui::Kind::Frame: {
      auto* w = new FrameWidget(input(true), parent);
      return w;
    }
    case ui::Kind::ListBox: {
      auto* w = new ListWidget(input(false), parent);
      w->setSelectionMode(QAbstractItemView::SingleSelection);
      w->setItemDelegate(new RowDelegate(w, true));
      w->setUniformItemSizes(true);
      QObject::connect(w, &QListWidget::currentRowChanged, w, [w](int row) {
        if (!w->guard().picking()) {
          w->input().restoreLater(w);
          return;
        }
        if (row >= 0) w->input().send([row](ui::Program& p, ui::Control& c) { p.pick(c, row); });
      });
      bindParts(w);
      return w;
    }
    case ui::Kind::ComboBox: {
      auto* w = new ComboWidget(input(false), parent);
      w->setEditable(true);
      w->setItemDelegate(new RowDelegate(w, false));
      w->setInsertPolicy(QComboBox::NoInsert);
      w->setCompleter(nullptr);
      // Qt picks the item whose text the edit field holds when the field loses the focus; that is
      // no choice of the user's, and the text may have been written by code.
      QObject::disconnect(w->lineEdit(), &QLineEdit::editingFinished, w, nullptr);
      QObject::connect(w, &QComboBox::activated, w, [w](int index) {
        if (!w->picking()) {
          w->input().restoreLater(w);
          return;
        }
        w->input().send([index](ui::Program& p, ui::Control& c) { p.pick(c, index); });
      });
      QObject::connect(w->lineEdit(), &QLineEdit::textEdited, w, [w](const QString& t) {
        const std::string typed = t.toStdString();
        w->input().send([&typed](ui::Program& p, ui::Control& c) { p.type(c, typed); });
      });
      bindParts(w);
      return w;
    }
    case ui::Kind::TextBox: {
      auto* w = new TextWidget(input(true), parent);
      QObject::connect(w, &QLineEdit::textEdited, w, [w](const QString& t) {
        const std::string typed = t.toStdString();
        w->input().send([&typed](ui::Program& p, ui::Control& c) { p.type(c, typed); });
      });
      bindParts(w);
      return w;
    }
    case ui::Kind::Timer:
      return nullptr;
  }
  return nullptr;
}

ShownCaption shownCaption(const ui::Control& c, const QWidget* w) {
  const auto* button = dynamic_cast<const ButtonWidget*>(w);
  return layoutCaption(c, w, button && button->showsPicture());
}

QString standInShown(const QWidget* w) {
  if (const auto* label = dynamic_cast<const LabelWidget*>(w)) return label->standIn();
  if (const auto* button = dynamic_cast<const ButtonWidget*>(w)) return button->standIn();
  return {};
}

QStringList standInLines(const QWidget* w) {
  const QString name = standInShown(w);
  if (name.isEmpty()) return {};
  const auto* label = dynamic_cast<const LabelWidget*>(w);
  const QRectF room = label ? label->standInRoom() : dynamic_cast<const ButtonWidget*>(w)->standInRoom();
  return fitStandIn(name, w->font(), room.size()).lines;
}

void applyControl(Session& session, ControlView& view) {
  QWidget* w = view.widget;
  if (!w) return;
  const ui::Control& c = *view.control;
  w->setGeometry(placeOf(c));
  applyKind(session, view);
  const QString tip = QString::fromStdString(c.toolTip());
  if (w->toolTip() != tip) w->setToolTip(tip);
  w->setEnabled(c.enabled());
  w->setVisible(c.visible());
}

}  // namespace tavrinel::qt::detail
