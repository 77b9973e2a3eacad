/*
 * Drives ChatPart through FakeTableContext and checks the chat list, the recorded calls and the
 * sent messages. A received line is stored as prefix, tab and text, and can play a sound. After a
 * money-room session receives the table info, a seated sender is shown by its seat's name from
 * table_.names.
 */
#include "tabula1/table/chat_part.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tabula1/engine/session/testing/seating_fixtures.h"
#include "tabula1/table/table_ids.h"
#include "tabula1/table/testing/fake_table_context.h"

namespace {

using table::kChatEdit;
using table::kChatList;
using testing::ElementsAre;

class ChatPartTest : public testing::Test {
  protected:
    table::FakeTableContext table_;
    // The reference points into the parts owned by table_, so it must be declared after table_ to
    // be initialized from it.
    table::ChatPart& chat_ = table_.parts().chat;
};

TEST_F(ChatPartTest, PrivateLinesSoundAndMoneyTablesNameTheSeatsAsTheTableDoes) {
    // Flag 0x01 on a line addressed to the user's own name gives the private prefix and the
    // private sound.
    chat_.OnChat("bob", "ann", 0x01, "psst");
    EXPECT_THAT(table_.view.Items(kChatList), ElementsAre("bob (private) :\tpsst"));
    EXPECT_THAT(table_.lines, ElementsAre("Sound(qlPrivateChat)"));

    table_.edition.SetRoom(engine::Edition::kMoney, true);
    table_.names = {"North seat", "East seat", "South seat", "West seat"};
    table_.OpenSession();
    table_.Deliver(table_test::TableInfo({"ann", "bob", "cat", "dan"}).bytes());
    chat_.OnChat("cat", "Table3-12", 0, "hello");
    // "cat" is third in the table info and shows as "South seat", with the two leading spaces that
    // AnonymousPrefix gives seated names.
    EXPECT_EQ(table_.view.Items(kChatList).back(), "  South seat :\thello");
}

TEST_F(ChatPartTest, TheSendButtonEmptiesTheEditEvenWithoutAChatSession) {
    table_.OpenSession();
    table_.view.controls[kChatEdit].text = "anyone?";
    // The edit is cleared although nothing is sent and nothing is added to the chat list.
    chat_.OnSendChat();
    EXPECT_EQ(table_.view.controls[kChatEdit].text, "");
    EXPECT_TRUE(table_.sent.empty());
    EXPECT_TRUE(table_.view.Items(kChatList).empty());

    chat_.ShowError("Illegal card");
    EXPECT_THAT(table_.view.lines, ElementsAre("MessageBox(Quillory,Illegal card)"));
    // Without a notice window the message goes nowhere.
    chat_.ShowMessage("Please wait");
}

}  // namespace
