#include "tabula1/dialogs/widgets/director_widgets.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <string>
#include <utility>
#include <vector>

#include "platform/qtkit/dialog_units.h"
#include "platform/qtkit/limited_input.h"
#include "platform/qtkit/picture_button.h"
#include "sundrykit/bitmap.h"
#include "tabula1/dialogs/widgets/run_one_modal.h"

namespace dialogs {

namespace {

using qtkit::DialogUnits;

constexpr int kDirectorBackground = 230;
constexpr int kOkUp = 485;
constexpr int kOkDown = 484;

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
    : FramedDialogLook(kDirectorBackground, parent),
      name_(new QLineEdit(this)),
      reason_(new QPlainTextEdit(this)),
      rejoin_(new QCheckBox(QStringLiteral("Player can rejoin the tournament"), this)) {
    setObjectName(QStringLiteral("335"));
    resize(DialogUnits::Size(164, 191));
    SetCaption("Remove Player");
    PlainLabel(this, QStringLiteral("Player to eject:"), DialogUnits::Rect(10, 20, 140, 10));
    name_->setObjectName(QStringLiteral("209"));
    qtkit::LimitedInput::Attach(
        name_, qtkit::SingleLine(qtkit::CharacterLimit(EjectDialogModel::kNameCharacters)));
    name_->setGeometry(DialogUnits::Rect(10, 32, 90, 14));
    PlainLabel(this, QStringLiteral("Reason for ejecting player:"),
               DialogUnits::Rect(10, 54, 140, 10));
    reason_->setObjectName(QStringLiteral("278"));
    qtkit::LimitedInput::Attach(reason_, qtkit::WireCharacters());
    reason_->setGeometry(DialogUnits::Rect(10, 66, 144, 68));
    rejoin_->setObjectName(QStringLiteral("279"));
    rejoin_->setGeometry(DialogUnits::Rect(8, 140, 154, 12));
    QFont small = rejoin_->font();
    small.setPixelSize(12);
    rejoin_->setFont(small);
    const int middle = width() / 2;
    qtkit::PictureButton* ok =
        AddPictureButton(kOk, kOkUp, kOkDown, middle - 52, DialogUnits::Y(160));
    Bitmap up(sundrykit::ModuleInstance{QStringLiteral("tabula1")}, kOkUp);
    Bitmap down(sundrykit::ModuleInstance{QStringLiteral("tabula1")}, kOkDown);
    ok->SetPictures({up.Load(), down.Load(), Veiled(up.Load())});
    ok_ = ok;
    cancel_ = AddPictureButton(kCancel, 226, 227, middle + 10, DialogUnits::Y(160));
    connect(name_, &QLineEdit::textChanged, this, [this] { OnNameChanged(); });
    connect(rejoin_, &QCheckBox::toggled, this,
            [this](bool checked) { model_.SetCanRejoin(checked); });
    connect(ok_, &QAbstractButton::clicked, this, [this] {
        entry_ = model_.Ok(name_->text().toStdString(), reason_->toPlainText().toStdString());
        done(kOk);
    });
    connect(cancel_, &QAbstractButton::clicked, this, [this] {
        entry_ = EjectEntry{"", "", model_.can_rejoin()};
        done(kCancel);
    });
    for (QWidget* waiting : {static_cast<QWidget*>(reason_), static_cast<QWidget*>(rejoin_),
                             static_cast<QWidget*>(ok_)}) {
        waiting->setEnabled(false);
    }
}

void EjectWidget::OnNameChanged() {
    model_.NameChanged(name_->text().toStdString());
    for (QWidget* waiting : {static_cast<QWidget*>(reason_), static_cast<QWidget*>(rejoin_),
                             static_cast<QWidget*>(ok_)}) {
        waiting->setEnabled(model_.enabled());
    }
    rejoin_->setChecked(model_.can_rejoin());
}

void EjectWidget::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (ok_->isEnabled()) {
            ok_->click();
        }
        return;
    }
    FramedDialogLook::keyPressEvent(event);
}

AdjustScoreWidget::AdjustScoreWidget(QWidget* parent, int board_number)
    : FramedDialogLook(kDirectorBackground, parent),
      level_(Choices(this, LevelChoices(), DialogUnits::Rect(62, 24, 28, 13))),
      strain_(Choices(this, StrainChoices(), DialogUnits::Rect(94, 24, 58, 13))),
      doubling_(Choices(this, DoublingChoices(), DialogUnits::Rect(156, 24, 64, 13))),
      declarer_(Choices(this, DeclarerChoices(), DialogUnits::Rect(62, 44, 58, 13))),
      tricks_(Choices(this, TrickChoices(), DialogUnits::Rect(150, 64, 32, 13))),
      reason_(new QPlainTextEdit(this)) {
    setObjectName(QStringLiteral("336"));
    resize(DialogUnits::Size(230, 168));
    SetCaption(AdjustCaption(board_number));
    PlainLabel(this, QStringLiteral("Contract:"), DialogUnits::Rect(10, 26, 46, 10));
    PlainLabel(this, QStringLiteral("Declarer:"), DialogUnits::Rect(10, 46, 46, 10));
    PlainLabel(this, QStringLiteral("Tricks taken by the declaring side:"),
               DialogUnits::Rect(10, 66, 138, 10));
    PlainLabel(this, QStringLiteral("Reason:"), DialogUnits::Rect(10, 84, 60, 10));
    qtkit::LimitedInput::Attach(reason_, qtkit::WireCharacters());
    reason_->setGeometry(DialogUnits::Rect(10, 96, 210, 40));
    const int middle = width() / 2;
    ok_ = AddPictureButton(kOk, kOkUp, kOkDown, middle - 52, DialogUnits::Y(143));
    cancel_ = AddPictureButton(kCancel, 226, 227, middle + 10, DialogUnits::Y(143));
    connect(ok_, &QAbstractButton::clicked, this, [this] {
        adjustment_ = ReadAdjustment(level_->currentIndex(), strain_->currentIndex(),
                                     declarer_->currentIndex(), doubling_->currentIndex(),
                                     tricks_->currentIndex(), reason_->toPlainText().toStdString());
        done(kOk);
    });
    connect(cancel_, &QAbstractButton::clicked, this, [this] { done(kCancel); });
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
