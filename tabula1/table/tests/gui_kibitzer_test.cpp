/*
 * Checks that the kibitzer list keeps names sorted without regard to case, skips a name that
 * differs from one it holds only in case, and removes names matched the same way, with the view's
 * list always equal to names(). Also checks that the selection comes back as the stored name, cut
 * to nineteen characters.
 */
#include "tabula1/table/gui_kibitzer.h"

#include <gtest/gtest.h>

#include "tabula1/table/table_ids.h"
#include "tabula1/table/testing/recording_table_view.h"

namespace {

using Names = std::vector<std::string>;

TEST(GUIkibitzerTest, NamesAreKeptOnceInTheListsOrder) {
    gui_testing::RecordingTableView view;
    GUIkibitzer list(view);
    for (const char* name : {"Bobby", "Bob", "BOB", "al", "Zed", "carl"}) {
        list.Add(name);
    }
    // "BOB" is not added beside "Bob", and "al" sorts before "Bob" although it is lowercase.
    EXPECT_EQ(view.Items(table::kKibitzerList), (Names{"al", "Bob", "Bobby", "carl", "Zed"}));
    // "BOB" removes "Bob"; the second removal then finds nothing to remove.
    list.Remove("BOB");
    list.Remove("bob");
    EXPECT_EQ(list.names(), (Names{"al", "Bobby", "carl", "Zed"}));
    EXPECT_EQ(view.Items(table::kKibitzerList), list.names());

    EXPECT_EQ(list.GetSelected(), "");
    list.Add("a_name_longer_than_nineteen");
    view.SelectItem(table::kKibitzerList, "A_NAME_LONGER_THAN_NINETEEN");
    // The selection was made in uppercase but the stored spelling comes back, cut to its first
    // nineteen characters.
    EXPECT_EQ(list.GetSelected(), "a_name_longer_than_");
    // Nineteen characters, never a letter cut in two.
    list.Add("J\u00f6rg_\u00c5str\u00f6m_M\u00fcller_S\u00e1nchez");
    view.SelectItem(table::kKibitzerList, "J\u00f6rg_\u00c5str\u00f6m_M\u00fcller_S\u00e1nchez");
    EXPECT_EQ(list.GetSelected(), "J\u00f6rg_\u00c5str\u00f6m_M\u00fcller_");
    list.Hide();
    EXPECT_FALSE(view.Shown(table::kKibitzerList));
    list.Clear();
    EXPECT_TRUE(view.Items(table::kKibitzerList).empty());
}

}  // namespace
