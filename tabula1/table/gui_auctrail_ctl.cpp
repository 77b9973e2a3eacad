/*
 * Forwards the table's bidding-history calls to the attached IAuctrail control. Each call does
 * nothing without a control and turns a failing result into com::ComError through Check.
 */
#include "tabula1/table/gui_auctrail_ctl.h"

#include "platform/com/com_error.h"

namespace {

// Every checked call reports its failure with IID_IAuctrail.
void Check(HRESULT hr) {
    com::ThrowIfFailed(hr, IID_IAuctrail);
}

}  // namespace

void GuiAuctrailCtl::Clear() {
    if (control_ == nullptr) {
        return;
    }
    // Clear sets dealer 0 and an empty name for directions 0 to 3; the first failure throws and
    // skips the names after it.
    Check(control_->put_Dealer(0));
    for (int16_t direction = 0; direction < 4; ++direction) {
        Check(control_->put_UserName(direction, ""));
    }
}

void GuiAuctrailCtl::SetSpades() {
    if (control_ != nullptr) {
        Check(control_->SetSpades());
    }
}

void GuiAuctrailCtl::SetHearts() {
    if (control_ != nullptr) {
        Check(control_->SetHearts());
    }
}

void GuiAuctrailCtl::SetMoneyPlay(bool money) {
    if (control_ != nullptr) {
        // The bool becomes 1 or 0, and -1 goes to the control unchanged as its second argument.
        Check(control_->SetMoneyPlay(money ? 1 : 0, -1));
    }
}

void GuiAuctrailCtl::SetDealer(Direction dealer) {
    if (control_ != nullptr) {
        Check(control_->put_Dealer(static_cast<int16_t>(dealer)));
    }
}

void GuiAuctrailCtl::AddBid(int bid, int level, bool alert) {
    if (control_ != nullptr) {
        Check(control_->AddBid(static_cast<int16_t>(bid), static_cast<int16_t>(level),
                               alert ? 1 : 0));
    }
}

void GuiAuctrailCtl::SetHoverText(int number, const std::string& text, int seconds) {
    if (control_ == nullptr) {
        return;
    }
    // The popup is requested only when setting the text succeeded and seconds is above 0; the
    // popup's own result is ignored.
    if (SUCCEEDED(control_->put_HoverText(static_cast<int16_t>(number), text)) && seconds > 0) {
        control_->popup_HoverText(static_cast<int16_t>(number), static_cast<int16_t>(seconds));
    }
}

std::string GuiAuctrailCtl::GetHoverText(int number) {
    std::string text;
    // Without a control the text comes back empty.
    if (control_ != nullptr) {
        Check(control_->get_HoverText(static_cast<int16_t>(number), &text));
    }
    return text;
}

void GuiAuctrailCtl::HighlightNextBid() {
    if (control_ != nullptr) {
        Check(control_->put_HighlightNextBid(1));
    }
}

void GuiAuctrailCtl::SetUserName(Direction direction, const std::string& name) {
    if (control_ != nullptr) {
        Check(control_->put_UserName(static_cast<int16_t>(direction), name));
    }
}

void GuiAuctrailCtl::SetHeartsScores(const std::array<int, 4>& scores) {
    if (control_ == nullptr) {
        return;
    }
    for (int16_t direction = 0; direction < 4; ++direction) {
        // Scores are indexed by direction 0 to 3 and sent one at a time; a failure stops the rest.
        Check(control_->AddHeartsScore(direction, scores[static_cast<size_t>(direction)]));
    }
}
