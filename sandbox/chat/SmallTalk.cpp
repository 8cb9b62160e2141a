/*
 * Gives simulated rooms some conversation, driven by a timer that starts itself again after each
 * round. A round gives one turn to each room with a listener, and the turn number decides whether
 * the caster speaks, a regular pays or a regular chats. That number and the random generator are
 * shared by all rooms, so turns in one room move the others along in the texts.
 */
#include "sandbox/chat/SmallTalk.h"

#include "sandbox/chat/Participant.h"
#include "sandbox/world/Catalogue.h"

namespace sandbox {

namespace {

constexpr auto shortestPause = 1200ms;
constexpr auto longestPause = 4000ms;
constexpr int turnsPerCasterLine = 5;
constexpr int turnsPerPayment = 13;
constexpr int heartsPerPayment = 10;

const QStringList casterLines{
    "어서 오세요, 반갑습니다!",     "오늘도 와 주셔서 고마워요",     "소리 잘 들리시나요?",
    "즐겨찾기 한 번씩 부탁드려요~", "궁금한 건 채팅으로 물어보세요",
};

const QStringList anyRoomLines{
    "안녕하세요~",
    "ㅋㅋㅋㅋㅋ",
    "오늘도 출석합니다!",
    "화질 좋네요",
    "퇴근하고 바로 왔어요",
    "처음 왔는데 분위기 좋네요",
    "오늘 몇 시까지 하세요?",
    "추천 누르고 갑니다",
};

const QHash<QString, QStringList> linesByCategory{
    {"music",
     {"목소리 너무 좋아요", "이 노래 제목이 뭐예요?", "앵콜! 앵콜!", "신청곡 받아 주세요", "귀가 녹는다..."}},
    {"eat",
     {"와 진짜 맛있겠다", "이 시간에 보면 안 되는데 ㅠㅠ", "어디서 시키셨어요?", "한 입만요",
      "저도 방금 주문했어요"}},
    {"game",
     {"방금 컨트롤 대박", "한 판만 더!", "뒤에 조심하세요!!", "이걸 이기네 ㅋㅋ", "설정 좀 알려 주세요"}},
    {"edu",
     {"설명이 귀에 쏙쏙 들어와요", "한 번만 다시 설명해 주세요", "필기 완료!", "이제 이해됐어요",
      "질문 있습니다"}},
    {"sports",
     {"나이스!!", "오늘 컨디션 좋아 보여요", "보기만 해도 땀나요", "끝까지 파이팅",
      "방금 거 다시 보고 싶다"}},
    {"etc",
     {"완전 공감돼요", "그래서 어떻게 됐어요?", "듣고 있으면 힐링돼요", "저도 그런 적 있어요 ㅎㅎ",
      "시간 가는 줄 모르겠네"}},
};

// Wraps around: turn 6 of five lines gives index 1, the second line.
QString inTurn(const QStringList &lines, int turn)
{
    return lines[turn % lines.size()];
}

} // namespace

SmallTalk::SmallTalk(ChatServer &server)
    : m_server(server)
{
}

void SmallTalk::start()
{
    // The upper bound is exclusive, so the pause is 1200 to 3999 ms.
    m_timer.startOnce(Milliseconds(m_random.bounded(int(shortestPause.count()), int(longestPause.count()))));
}

void SmallTalk::takeTurn(ChatRoom &room)
{
    const Channel *channel = room.world().findChannel(room.code());
    // Leaves before the turn is counted, so a real or ended channel uses none up.
    if (!channel || !channel->isSimulated)
        return;
    const int turn = m_turn++;
    // The caster speaks on turns 0, 5, 10 and so on. The division moves him one line on each time:
    // turn 10 gives line index 2, and turn 25 is back at 0.
    if (turn % turnsPerCasterLine == 0)
        Participant(room, channel->casterId).say(inTurn(casterLines, turn / turnsPerCasterLine));
    // In a direct channel only the caster talks, so the turns between his lines pass in silence,
    // though they count.
    if (channel->type == "direct")
        return;

    const Participant regular(room, regulars().at(m_random.bounded(regulars().size())));
    // m_turn is already one ahead of turn, so the first payment falls on turn 12 and the next on
    // turn 25, where the caster speaks too.
    if (m_turn % turnsPerPayment == 0)
        regular.pay(heartsPerPayment);
    else
        regular.say(inTurn(
            turn % 2 == 0 ? anyRoomLines : linesByCategory.value(channel->category, anyRoomLines), turn / 2));
}

void SmallTalk::takeTurns()
{
    for (auto &[code, room] : m_server.rooms()) {
        if (room.hasListeners())
            takeTurn(room);
    }
    // The timer fires once, so each round has to start the next one.
    start();
}

} // namespace sandbox
