/*
 * Test fixture that builds a card dialog from the folder holding the blank card, with a scratch
 * data folder and scripted message boxes, and shows our card. It finds pages, numbered controls
 * and buttons by object name or caption. The members are declared in the order the dialog's
 * constructor needs them.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <QPushButton>
#include <QString>

#include "controls/testing/scripted_boxes.h"
#include "tabula1/conventioncard/card_dialog_widget.h"
#include "tabula1/conventioncard/card_page_widget.h"
#include "testing/scratch_folder.h"

namespace conventioncard {

// The card dialog with the blank card delivered with the build, showing our card, its boxes
// answered from a script.
class CardDialogWidgetTest : public ::testing::Test {
  protected:
    CardDialogWidgetTest()
        : dialog_(std::filesystem::path(CONVENTIONCARD_BLANK_CARD).parent_path(), scratch_.path(),
                  nullptr, &boxes_) {
        dialog_.ShowCard(true, false, false, false);
        dialog_.show();
    }

    CardPageWidget* Page(int page) {
        // Pages are found by the object name "page<n>"; a missing page gives null.
        return dialog_.findChild<CardPageWidget*>(QString("page%1").arg(page));
    }
    template <class T>
    T* Control(int page, int control) {
        CardPageWidget* widget = Page(page);
        // Controls are named by their number alone; null comes back when either the page or the
        // control is absent.
        return widget == nullptr ? nullptr : widget->findChild<T*>(QString::number(control));
    }
    QPushButton* Button(const QString& text) {
        // Compares the whole caption, mnemonic ampersand included, and returns the first match.
        for (QPushButton* button : dialog_.findChildren<QPushButton*>()) {
            if (button->text() == text) {
                return button;
            }
        }
        return nullptr;
    }

    // Declared before dialog_ so that scratch_.path() and &boxes_ exist when dialog_ is
    // constructed.
    testing_support::ScratchFolder scratch_;
    controls_test::ScriptedBoxes boxes_;
    CardDialogWidget dialog_;
};

}  // namespace conventioncard
