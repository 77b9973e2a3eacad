#include <span>
#include <string>
#include <utility>

#include "tabula1/table/c_table.h"
#include "tabula1/table/chat_part.h"
#include "tabula1/table/convention_part.h"
#include "tabula1/table/video_part.h"

// The reactions GuiTable forwards and the other operations of the table, each done by its topic.

void CTable::OnChat(std::string from, std::string to, unsigned int flags, std::string text) {
    Chat().OnChat(std::move(from), std::move(to), flags, std::move(text));
}

void CTable::AddChatLine(const std::string& text, const std::string& prefix, int icon) {
    Chat().AddChatLine(text, prefix, icon);
}

void CTable::SystemChat(std::string text) {
    Chat().SystemChat(std::move(text));
}

void CTable::ChatRxd(std::span<const uint8_t> message) {
    Chat().ChatRxd(message);
}

void CTable::ShowError(std::string text) {
    Chat().ShowError(std::move(text));
}

void CTable::ShowMessage(std::string text) {
    Chat().ShowMessage(std::move(text));
}

void CTable::ProhibitFlagReceive(bool prohibited) {
    Chat().ProhibitFlagReceive(prohibited);
}

void CTable::SendChat(const std::string& text, const std::string& target) {
    Chat().SendChat(text, target);
}

void CTable::CreateConventionCardDlg() {
    Convention().CreateConventionCardDlg();
}

void CTable::SetConvention(std::string card, bool ours) {
    Convention().SetConvention(std::move(card), ours);
}

void CTable::SetConventionTeacher(std::string card) {
    Convention().SetConventionTeacher(std::move(card));
}

void CTable::TeacherShowConventionCard() {
    Convention().TeacherShowConventionCard();
}

unsigned long CTable::DistributeCC(const std::string& card_text) {
    return Convention().DistributeCC(card_text);
}

void CTable::GetVideoProperties() {
    Video().GetVideoProperties();
}

unsigned long CTable::StartVideoConnection(ConfirmVideoConnectionSt confirmation) {
    return Video().StartVideoConnection(confirmation);
}

unsigned long CTable::InitVideoConnection() {
    return Video().InitVideoConnection();
}

unsigned long CTable::VideoStarted() {
    return Video().VideoStarted();
}

unsigned long CTable::VideoStopped() {
    return Video().VideoStopped();
}
