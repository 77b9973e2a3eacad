#include "tabula1/conventioncard/card_page_widget.h"

#include <algorithm>

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QVBoxLayout>
#include <QValidator>

#include "platform/qtkit/dialog_units.h"
#include "tabula1/conventioncard/card_page.h"
#include "tabula1/conventioncard/page_screen.h"

namespace conventioncard {

namespace {

// Lets into an edit box only what its item accepts.
class ItemValidator : public QValidator {
  public:
    ItemValidator(const CardPage& page, int control, QObject* parent)
        : QValidator(parent), page_(page), control_(control) {}

    State validate(QString& input, int&) const override {
        return page_.AcceptsInput(control_, input.toStdString()) ? Acceptable : Invalid;
    }

  private:
    const CardPage& page_;
    int control_;
};

// A static text that reports clicks, as the leads grid's cards and marks do.
class ClickLabel : public QLabel {
  public:
    ClickLabel(const QString& text, std::function<void()> clicked)
        : QLabel(text), clicked_(std::move(clicked)) {
        setAlignment(Qt::AlignCenter);
        setCursor(Qt::PointingHandCursor);
    }

  protected:
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton) {
            clicked_();
        }
    }

  private:
    std::function<void()> clicked_;
};

QString NoteForScreen(const std::string& note) {
    QString text = QString::fromStdString(note);
    text.replace("\r\n", "\n");
    text.remove('\r');
    return text;
}

}  // namespace

CardPageWidget::CardPageWidget(CardPage& page, const PageScreen& screen, QWidget* parent)
    : QWidget(parent), page_(page) {
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(4, 4, 4, 4);
    grid->setSpacing(6);
    int last_row = 0;
    bool has_note = false;
    int columns = 1;
    for (const ScreenFrame& frame : screen.frames) {
        columns = std::max(columns, frame.column + frame.column_span);
    }
    // A group's frames stand side by side inside its captioned frame, across the whole row.
    std::map<int, QGridLayout*> groups;
    for (const ScreenGroup& group : screen.groups) {
        auto* box = new QGroupBox(QString::fromStdString(group.caption));
        auto* inside = new QGridLayout(box);
        inside->setSpacing(6);
        grid->addWidget(box, group.row, 0, 1, columns);
        groups[group.row] = inside;
    }
    for (const ScreenFrame& frame : screen.frames) {
        QGroupBox* box = MakeFrame(frame, has_note);
        if (const auto group = groups.find(frame.row); group != groups.end()) {
            group->second->addWidget(box, 0, frame.column, 1, frame.column_span);
        } else {
            grid->addWidget(box, frame.row, frame.column, frame.row_span, frame.column_span);
        }
        last_row = std::max(last_row, frame.row + frame.row_span);
    }
    // Spare height goes below the frames; a page with a note gives it to the note.
    if (!has_note) {
        grid->setRowStretch(last_row, 1);
    }
    Refresh();
}

QGroupBox* CardPageWidget::MakeFrame(const ScreenFrame& frame, bool& has_note) {
    auto* box = new QGroupBox(QString::fromStdString(frame.caption));
    auto* rows = new QVBoxLayout(box);
    rows->setSpacing(2);
    for (const std::vector<ScreenCell>& cells : frame.rows) {
        bool row_grows = false;
        auto* row = new QHBoxLayout;
        row->setSpacing(4);
        for (const ScreenCell& cell : cells) {
            if (cell.kind == CellKind::Stretch) {
                row->addStretch(1);
            } else if (cell.kind == CellKind::Card) {
                AddLeadCard(cell.control, cell.text, row);
            } else {
                row->addWidget(MakeCell(cell));
            }
            row_grows = row_grows || cell.kind == CellKind::Note;
        }
        rows->addLayout(row, row_grows ? 1 : 0);
        has_note = has_note || row_grows;
    }
    if (!frame.inner.empty()) {
        auto* inner = new QHBoxLayout;
        inner->setSpacing(0);
        for (const ScreenFrame& part : frame.inner) {
            inner->addWidget(MakeFrame(part, has_note));
        }
        rows->addLayout(inner);
    }
    if (!has_note) {
        rows->addStretch(1);
    }
    return box;
}

QWidget* CardPageWidget::MakeCell(const ScreenCell& cell) {
    switch (cell.kind) {
        case CellKind::Check:
        case CellKind::Radio: {
            QAbstractButton* button = cell.kind == CellKind::Check
                                          ? static_cast<QAbstractButton*>(new QCheckBox)
                                          : new QRadioButton;
            button->setAutoExclusive(false);
            const int control = cell.control;
            connect(button, &QAbstractButton::clicked, this, [this, control] {
                page_.Click(control);
                Refresh();
            });
            button->setObjectName(QString::number(control));
            buttons_[control] = button;
            return button;
        }
        case CellKind::Edit: {
            auto* edit = new QLineEdit;
            edit->setValidator(new ItemValidator(page_, cell.control, edit));
            edit->setFixedWidth(qtkit::DialogUnits::X(cell.width));
            const int control = cell.control;
            connect(edit, &QLineEdit::textEdited, this, [this, control](const QString& text) {
                page_.Type(control, text.toStdString());
            });
            edit->setObjectName(QString::number(control));
            edits_[control] = edit;
            return edit;
        }
        case CellKind::Note: {
            note_ = new QPlainTextEdit;
            note_control_ = cell.control;
            note_->setObjectName(QString::number(cell.control));
            connect(note_, &QPlainTextEdit::textChanged, this, [this] {
                const QString shown = note_->toPlainText();
                QString text = shown;
                text.replace("\n", "\r\n");
                if (page_.Type(note_control_, text.toStdString())) {
                    return;
                }
                // Refused: the note as it was, the cursor where the refused text went in.
                const int inserted_end = note_->textCursor().position();
                Refresh();
                const int length = static_cast<int>(note_->toPlainText().size());
                const int inserted = static_cast<int>(shown.size()) - length;
                QTextCursor cursor = note_->textCursor();
                cursor.setPosition(std::clamp(inserted_end - inserted, 0, length));
                note_->setTextCursor(cursor);
            });
            return note_;
        }
        case CellKind::Gap: {
            auto* gap = new QWidget;
            gap->setFixedSize(QCheckBox().sizeHint());
            return gap;
        }
        default: {
            auto* caption = new QLabel(QString::fromStdString(cell.text));
            if (cell.framed) {
                caption->setFrameShape(QFrame::Box);
                caption->setAlignment(Qt::AlignCenter);
                caption->setMargin(1);
            }
            return caption;
        }
    }
}

void CardPageWidget::AddLeadCard(int card, const std::string& letter, QHBoxLayout* row) {
    auto* column = new QVBoxLayout;
    column->setSpacing(0);
    column->addWidget(new ClickLabel(QString::fromStdString(letter), [this, card] {
        page_.Click(card);
        Refresh();
    }));
    int mark = 0;
    for (const PageEntry& entry : page_.table().entries) {
        if (entry.kind == EntryKind::Mark && entry.control == card) {
            mark = entry.mark;
        }
    }
    column->itemAt(0)->widget()->setObjectName(QString::number(card));
    auto* dashes = new ClickLabel("--", [this, mark] {
        page_.Click(mark);
        Refresh();
    });
    // A hidden mark keeps its place, so the grid does not move as marks come and go.
    QSizePolicy policy = dashes->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    dashes->setSizePolicy(policy);
    dashes->setObjectName(QString::number(mark));
    marks_[mark] = dashes;
    column->addWidget(dashes);
    row->addLayout(column);
}

void CardPageWidget::Refresh() {
    for (const auto& [control, button] : buttons_) {
        const QSignalBlocker blocker(button);
        button->setChecked(page_.Checked(control));
    }
    for (const auto& [control, edit] : edits_) {
        const QString text = QString::fromStdString(page_.Text(control));
        if (edit->text() != text) {
            const QSignalBlocker blocker(edit);
            edit->setText(text);
        }
    }
    for (const auto& [mark, dashes] : marks_) {
        dashes->setVisible(page_.Checked(mark));
    }
    if (note_ != nullptr) {
        const QString text = NoteForScreen(page_.Text(note_control_));
        if (note_->toPlainText() != text) {
            const QSignalBlocker blocker(note_);
            note_->setPlainText(text);
        }
    }
}

}  // namespace conventioncard
