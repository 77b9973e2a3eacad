#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <string>
#include <vector>

// Checks that a label shows text from outside as it stands. Header only: for the tests of
// windows, which link Qt's widgets and test library.
namespace testing_support {

// Texts a server or another player could send that Qt would show as markup: bold type, a local
// file loaded as a picture, a link.
inline const std::vector<std::string> kMarkupTexts{"<b>bob</b>", "<img src=/etc/hostname>",
                                                   "<a href=\"file:///etc/passwd\">prize link</a>"};

// Whether a click somewhere on `label` follows a link. The label only reports the link while it
// is probed: nothing is opened.
inline bool FollowsALink(QLabel& label) {
    const bool opens = label.openExternalLinks();
    label.setOpenExternalLinks(false);
    bool followed = false;
    const QMetaObject::Connection watch =
        QObject::connect(&label, &QLabel::linkActivated, [&followed] { followed = true; });
    for (int y = 0; y < label.height() && !followed; y += 2) {
        for (int x = 0; x < label.width() && !followed; x += 4) {
            QTest::mouseClick(&label, Qt::LeftButton, Qt::NoModifier, QPoint(x, y));
        }
    }
    QObject::disconnect(watch);
    label.setOpenExternalLinks(opens);
    return followed;
}

// What is wrong with how `label` shows a text holding `markup`: "" when it shows the markup as it
// stands, reads it as plain text and follows no link.
inline std::string MarkupProblem(QLabel& label, const std::string& markup) {
    if (!label.text().contains(QString::fromStdString(markup))) {
        return "the label shows \"" + label.text().toStdString() + "\"";
    }
    std::string problem;
    if (label.textFormat() == Qt::RichText ||
        (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(label.text()))) {
        problem = "the label reads its text as markup";
    }
    if (FollowsALink(label)) {
        problem += problem.empty() ? "a click on the label follows a link" : ", a link is live";
    }
    return problem;
}

// Checks the next message box to come up as MarkupProblem does, into `problem`, and closes it
// with OK. The box must show a text holding `markup`.
inline void CheckNextBox(const std::string& markup, std::string& problem) {
    problem = "no box came up";
    QTimer::singleShot(0, [markup, &problem] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) {
            return;
        }
        auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        problem = label != nullptr ? MarkupProblem(*label, markup) : "the box has no text";
        box->button(QMessageBox::Ok)->click();
    });
}

}  // namespace testing_support
