// The lobby messages of mail: the mail list, reading a mail, presenting an experience orb.
#include "LobbyMessages.h"

#include <set>
#include <utility>

#include "EmailInfoModel.h"
#include "LobbyMessageHelpers.h"
#include "NetContral.h"
#include "NotificationNames.h"
#include "UserData.h"

namespace {

using namespace LobbyMessageHelpers;
using Self = LobbyMessages;

struct MailEntry {
    int id = 0;
    Player sender;
    int itemType = 0;
    int itemCount = 0;
    int state = 0;
};

// Mails never leave the box while the player stays logged in: a list replaces
// the mails it names. The unread count is that of the list, and the mail view
// is told to redraw whenever a list arrives.
void mailList(WireReader& in, const SessionInfo&, DecodedMessage& out) {
    std::vector<MailEntry> mails;
    const int count = in.readCount();
    for (int i = 0; i < count && in.ok(); ++i) {
        MailEntry m;
        m.id = in.readInt();
        m.sender.id = in.readString();
        m.sender.name = in.readString();
        m.sender.head = in.readString();
        m.sender.level = in.readInt();
        m.itemType = in.readInt();
        m.itemCount = in.readInt();
        m.state = in.readInt();
        mails.push_back(std::move(m));
    }
    out.apply = [mails = std::move(mails)] {
        std::set<int> named;  // a list that names a mail twice counts it once, as it stands last
        for (const MailEntry& m : mails) {
            EmailInfoModel* mail = EmailInfoModel::create();
            if (!mail) continue;
            mail->setEmailId(m.id);
            mail->setUserId(m.sender.id);
            mail->setUserName(m.sender.name);
            mail->setUserHeadId(m.sender.head);
            mail->setUserLevel(m.sender.level);
            mail->setItemType(m.itemType);
            mail->setItemCount(m.itemCount);
            mail->setState(m.state);
            UserData::gameEmailMap.insert(mail->getEmailId(), mail);
            named.insert(m.id);
        }
        UserData::unreadEmailCount = 0;
        for (int id : named) {
            const auto stored = UserData::gameEmailMap.find(id);
            if (stored != UserData::gameEmailMap.end() && stored->second->getState() == 0) ++UserData::unreadEmailCount;
        }
        UserData::isUpdateEmail = true;
        post(NotificationNames::kRefreshUserGameEmail);
    };
}

void mailRead(WireReader& in, const SessionInfo&, DecodedMessage& out) {
    const int id = in.readInt();
    out.apply = [id] {
        NetContral::requestEmailList();
        NetContral::requestExpBallNumber();
        NetContral::requestZuanshiNumber();
        post(NotificationNames::kRefreshReadUserEmailSuccess, numberText(id));
    };
}

void mailNotRead(WireReader&, const SessionInfo&, DecodedMessage& out) {
    postOnly(out, NotificationNames::kRefreshReadUserEmailFail);
}

void orbPresented(WireReader&, const SessionInfo&, DecodedMessage& out) {
    out.apply = [] {
        post(NotificationNames::kSendEmailOfPresentExpBallSuccess);
        NetContral::requestExpBallNumber();
    };
}

void orbNotPresented(WireReader&, const SessionInfo&, DecodedMessage& out) {
    postOnly(out, NotificationNames::kSendEmailOfPresentExpBallFail);
}

void newMail(WireReader&, const SessionInfo&, DecodedMessage& out) { replyWith(out, {"<#GET_ALL_MAIL#>"}); }

}  // namespace

void LobbyMessages::addMailTags(TableMessageDecoder& d) {
    d.set("<#GET_ALL_MAIL#>", mailList);
    d.set("<#READ_MAIL_OK#>", mailRead);
    d.set("<#READ_MAIL_FAILD#>", mailNotRead);
    d.set("<#SEND_MAIL_OK#>", orbPresented);
    d.set("<#SEND_MAIL_FAILD#>", orbNotPresented);
    d.set("<#RECEIVE_MAIL#>", newMail);
}
