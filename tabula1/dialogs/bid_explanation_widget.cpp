/*
 * Builds the frameless bid explanation dialog over a BidExplanation model and runs it modally.
 * Each edit change is passed to the model, whose ok_enabled then sets OK's state. Explanation
 * hands the edit's text to the model's Accept. BidExplanationRunner makes one dialog per question,
 * runs exec, and returns the explanation only when the dialog was accepted.
 */
#include "tabula1/dialogs/bid_explanation_widget.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

BidExplanationWidget::BidExplanationWidget(QWidget* parent, const BidExplanation& model)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint),
      model_(model),
      edit_(new QLineEdit(this)),
      ok_(new QPushButton(QStringLiteral("OK"), this)) {
    setWindowTitle(QStringLiteral("Bid explaination"));
    auto* layout = new QGridLayout(this);
    auto* asker = new QLabel(QString::fromStdString(model_.asker()), this);
    asker->setTextFormat(Qt::PlainText);
    asker->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* call = new QLineEdit(QString::fromStdString(model_.call()), this);
    call->setReadOnly(true);
    layout->addWidget(asker, 0, 0);
    layout->addWidget(new QLabel(QStringLiteral("wants you to explain your bid:"), this), 0, 1);
    layout->addWidget(call, 0, 2);
    layout->addWidget(edit_, 1, 0, 1, 3);
    layout->addWidget(ok_, 2, 2);
    // The edit's limit comes from the model's kMaxLength.
    edit_->setMaxLength(static_cast<int>(BidExplanation::kMaxLength));
    ok_->setEnabled(model_.ok_enabled());
    ok_->setDefault(true);
    // The model is told first, then OK's state is read back from it.
    connect(edit_, &QLineEdit::textChanged, this, [this] {
        model_.OnTextChanged();
        ok_->setEnabled(model_.ok_enabled());
    });
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
}

std::string BidExplanationWidget::Explanation() const {
    return model_.Accept(edit_->text().toStdString());
}

std::string BidExplanationRunner::Run(const std::string& asker, const std::string& call) {
    // A QPointer reads null if the dialog is destroyed during exec, for instance with its parent,
    // which the check below relies on.
    QPointer<BidExplanationWidget> dialog =
        new BidExplanationWidget(table_, BidExplanation(asker, call));
    dialog->raise();
    const int result = dialog->exec();
    if (dialog == nullptr) {
        return "";
    }
    // reject() does nothing, so exec normally ends through OK; any other result yields an empty
    // explanation.
    const std::string explanation = result == QDialog::Accepted ? dialog->Explanation() : "";
    // Deleted here so each question does not leave a hidden child dialog under the table window.
    delete dialog;
    return explanation;
}
