/*
 * Builds the director's two modal dialogs, Remove Player and score adjustment, at fixed template
 * geometry in dialog units, and the runner that shows them over the table window. EjectWidget
 * keeps its reason, rejoin box and OK disabled until EjectDialogModel, fed every change of the
 * name, reports them enabled. OK asks the model for the entry, while Cancel and Escape go through
 * reject and keep only the rejoin flag. AdjustScoreWidget turns its five combo indices and the
 * reason into a ScoreAdjustment at OK. The runner copies each widget's answer out after the run
 * and returns it only when OK ended the dialog.
 */
#include "tabula1/dialogs/widgets/director_widgets.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <string>
#include <utility>
#include <vector>

#include "platform/qtkit/dialog_units.h"
#include "platform/qtkit/limited_input.h"
#include "platform/qtkit/plain_text.h"
#include "platform/qtkit/template_style.h"
#include "sundrykit/ql_font.h"
#include "tabula1/dialogs/look/dialog_look.h"
#include "tabula1/dialogs/widgets/run_one_modal.h"

namespace dialogs {

namespace {

using qtkit::DialogUnits;

// Every push button here has the same template size, in dialog units, and only its position
// differs.
constexpr int kPushButtonWidth = 50;
constexpr int kPushButtonHeight = 14;

// An ordinary dialog of a template: its caption in its title bar, which moves it, no close box,
// the template's font and size.
void MakeOrdinary(QDialog& dialog, const QString& caption, int width, int height) {
    // CustomizeWindowHint with only WindowTitleHint gives a title bar with no close, minimise or
    // maximise box.
    dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    dialog.setWindowTitle(caption);
    dialog.setFont(TemplateFont().GetFont());
    // The size is given in template dialog units and fixed, so the dialog cannot be resized.
    dialog.setFixedSize(DialogUnits::Size(width, height));
}

QPushButton* PushButton(QDialog& dialog, int id, const QString& text, int x, int y) {
    auto* button = new QPushButton(text, &dialog);
    // The object name is the control's numeric id, so a button can be found by its id.
    button->setObjectName(QString::number(id));
    button->setGeometry(DialogUnits::Rect(x, y, kPushButtonWidth, kPushButtonHeight));
    return button;
}

// Items are added in vector order, so a combo's currentIndex is the chosen entry's position in
// `choices`; `place` is already converted to pixels.
QComboBox* Choices(QWidget* parent, const std::vector<std::string>& choices, QRect place) {
    auto* combo = new QComboBox(parent);
    for (const std::string& choice : choices) {
        combo->addItem(QString::fromStdString(choice));
    }
    combo->setGeometry(place);
    return combo;
}

}  // namespace

EjectWidget::EjectWidget(QWidget* parent)
    : QDialog(parent),
      name_(new QLineEdit(this)),
      reason_(new QPlainTextEdit(this)),
      rejoin_(new QCheckBox(QStringLiteral("Player can rejoin the tournament"), this)) {
    // The dialog's object name is its template number; each child below is named by its control id
    // in the same way.
    setObjectName(QStringLiteral("335"));
    MakeOrdinary(*this, QStringLiteral("Remove Player"), 164, 191);
    PlainLabel(this, QStringLiteral("Player to eject:"), DialogUnits::Rect(10, 10, 140, 10));
    name_->setObjectName(QStringLiteral("209"));
    // The name is held to a single line of at most kNameCharacters characters.
    qtkit::LimitedInput::Attach(
        name_, qtkit::SingleLine(qtkit::CharacterLimit(EjectDialogModel::kNameCharacters)));
    name_->setGeometry(DialogUnits::Rect(10, 22, 90, 14));
    PlainLabel(this, QStringLiteral("Reason for ejecting player:"),
               DialogUnits::Rect(10, 44, 140, 10));
    reason_->setObjectName(QStringLiteral("278"));
    // The reason is filtered by WireCharacters and has no length limit here.
    qtkit::LimitedInput::Attach(reason_, qtkit::WireCharacters());
    reason_->setGeometry(DialogUnits::Rect(10, 56, 144, 68));
    rejoin_->setObjectName(QStringLiteral("279"));
    rejoin_->setGeometry(DialogUnits::Rect(8, 132, 154, 12));
    QPushButton* ok = PushButton(*this, kOk, QStringLiteral("OK"), 29, 166);
    ok->setDefault(true);
    // The local QPushButton is needed for setDefault; the member keeps only the QAbstractButton
    // view.
    ok_ = ok;
    cancel_ = PushButton(*this, kCancel, QStringLiteral("Cancel"), 85, 166);
    connect(name_, &QLineEdit::textChanged, this, [this] { OnNameChanged(); });
    connect(rejoin_, &QCheckBox::toggled, this,
            [this](bool checked) { model_.SetCanRejoin(checked); });
    connect(ok_, &QAbstractButton::clicked, this, [this] {
        // The model builds the entry from the typed name and reason; done(kOk) ends exec with 1.
        entry_ = model_.Ok(name_->text().toStdString(), reason_->toPlainText().toStdString());
        done(kOk);
    });
    // Cancel goes through the reject override, the same path Escape takes.
    connect(cancel_, &QAbstractButton::clicked, this, &QDialog::reject);
    // These three start disabled and wait for OnNameChanged to enable them.
    for (QWidget* waiting : {static_cast<QWidget*>(reason_), static_cast<QWidget*>(rejoin_),
                             static_cast<QWidget*>(ok_)}) {
        waiting->setEnabled(false);
    }
    name_->setFocus();
    qtkit::UseTemplateStyle(*this);
}

void EjectWidget::reject() {
    // A cancelled entry has an empty name and reason but keeps the current rejoin flag.
    entry_ = EjectEntry{"", "", model_.can_rejoin()};
    // done(kCancel) makes the result 2, not the 0 that QDialog::reject would give.
    done(kCancel);
}

void EjectWidget::OnNameChanged() {
    // The model decides both whether the controls are usable and what the rejoin flag becomes for
    // this name.
    model_.NameChanged(name_->text().toStdString());
    for (QWidget* waiting : {static_cast<QWidget*>(reason_), static_cast<QWidget*>(rejoin_),
                             static_cast<QWidget*>(ok_)}) {
        waiting->setEnabled(model_.enabled());
    }
    // Syncing the box from the model re-emits toggled only when the state changes, and that just
    // stores the same value back.
    rejoin_->setChecked(model_.can_rejoin());
}

// Each combo is built in the initialiser list with the dialog as parent; the order matches the
// members' declaration order.
AdjustScoreWidget::AdjustScoreWidget(QWidget* parent, int board_number)
    : QDialog(parent),
      level_(Choices(this, LevelChoices(), DialogUnits::Rect(62, 10, 28, 13))),
      strain_(Choices(this, StrainChoices(), DialogUnits::Rect(94, 10, 58, 13))),
      doubling_(Choices(this, DoublingChoices(), DialogUnits::Rect(156, 10, 64, 13))),
      declarer_(Choices(this, DeclarerChoices(), DialogUnits::Rect(62, 30, 58, 13))),
      tricks_(Choices(this, TrickChoices(), DialogUnits::Rect(150, 50, 32, 13))),
      reason_(new QPlainTextEdit(this)) {
    setObjectName(QStringLiteral("336"));
    // AdjustCaption builds the title from the board number.
    MakeOrdinary(*this, QString::fromStdString(AdjustCaption(board_number)), 230, 150);
    PlainLabel(this, QStringLiteral("Contract:"), DialogUnits::Rect(10, 12, 46, 10));
    PlainLabel(this, QStringLiteral("Declarer:"), DialogUnits::Rect(10, 32, 46, 10));
    PlainLabel(this, QStringLiteral("Tricks taken by the declaring side:"),
               DialogUnits::Rect(10, 52, 138, 10));
    PlainLabel(this, QStringLiteral("Reason:"), DialogUnits::Rect(10, 70, 60, 10));
    qtkit::LimitedInput::Attach(reason_, qtkit::WireCharacters());
    reason_->setGeometry(DialogUnits::Rect(10, 82, 210, 40));
    QPushButton* ok = PushButton(*this, kOk, QStringLiteral("OK"), 62, 129);
    ok->setDefault(true);
    ok_ = ok;
    cancel_ = PushButton(*this, kCancel, QStringLiteral("Cancel"), 118, 129);
    connect(ok_, &QAbstractButton::clicked, this, [this] {
        // ReadAdjustment takes declarer before doubling, unlike the on-screen order, so the
        // arguments must stay in this order.
        adjustment_ = ReadAdjustment(level_->currentIndex(), strain_->currentIndex(),
                                     declarer_->currentIndex(), doubling_->currentIndex(),
                                     tricks_->currentIndex(), reason_->toPlainText().toStdString());
        done(kOk);
    });
    connect(cancel_, &QAbstractButton::clicked, this, &QDialog::reject);
    qtkit::UseTemplateStyle(*this);
}

void AdjustScoreWidget::reject() {
    // Cancel leaves adjustment_ as default-constructed; the runner discards it anyway because the
    // result is not kOk.
    done(kCancel);
}

// The answers are read into locals: an optional with strings does not pass through the run.
std::optional<EjectEntry> DirectorDialogRunner::RunEject() {
    EjectEntry entry;
    const bool ok = RunOneModal(
        eject_, false, [&] { return new EjectWidget(table_); },
        [&entry](EjectWidget& dialog, int result) {
            entry = dialog.entry();
            return result == EjectWidget::kOk;
        });
    // The entry is moved into the optional only when the reader reported OK.
    return ok ? std::optional<EjectEntry>(std::move(entry)) : std::nullopt;
}

std::optional<ScoreAdjustment> DirectorDialogRunner::RunAdjustScore(int board_number) {
    ScoreAdjustment adjustment;
    const bool ok = RunOneModal(
        adjust_, false, [&] { return new AdjustScoreWidget(table_, board_number); },
        [&adjustment](AdjustScoreWidget& dialog, int result) {
            adjustment = dialog.adjustment();
            return result == AdjustScoreWidget::kOk;
        });
    return ok ? std::optional<ScoreAdjustment>(std::move(adjustment)) : std::nullopt;
}

}  // namespace dialogs
