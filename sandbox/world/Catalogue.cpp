/*
 * Fills a world with a fixed cast of accounts, channels and recordings. The tables hold what
 * differs between the entries, and populate() turns them into objects of the world: first the
 * environment, then the accounts, the channels and the recordings, which take their category from
 * the uploader's channel. The addresses must be set beforehand, because the environment, the
 * channels and the recordings copy them. addPlainChannels() adds further channels, with the
 * channel table as its models.
 */
#include "sandbox/world/Catalogue.h"

#include "sandbox/world/World.h"

namespace sandbox {

namespace {

struct Person {
    const char *id;
    const char *nick;
    const char *gender;
};

// The casters and uploaders of the tables below need a row here for their nick and gender; for an
// unknown id the world would make a bare account named after the id. The last two have no channel
// in the table and so are off air.
constexpr Person casters[] = {
    {"haneul", "하늘소리", "F"},      {"mukbo", "먹보형", "M"},        {"dalbit", "달빛DJ", "F"},
    {"sora22", "소라소라", "F"},      {"mathking", "수학왕김쌤", "M"}, {"yuna", "유나별", "F"},
    {"tarot", "타로언니", "F"},       {"progamer", "한타장인", "M"},   {"nightbar", "심야포차", "M"},
    {"english", "제니쌤", "F"},       {"elsewhere", "옆집방송", "M"},  {"golman", "골때리는남자", "M"},
    {"bbang", "빵순이", "F"},         {"pixel", "도트소년", "M"},      {"pianoh", "피아노오빠", "M"},
    {"yogamin", "요가하는민지", "F"}, {"camper", "캠핑가자", "M"},     {"sagwa", "사과공주", "F"},
    {"history", "역사한입", "M"},     {"trot", "트롯여신", "F"},       {"nyang", "냥집사", "F"},
    {"homerun", "끝내기홈런", "M"},   {"spicy", "맵부심", "F"},        {"horror", "겁쟁이겜방", "F"},
    {"coder", "코딩하는곰", "M"},     {"busker", "홍대버스커", "M"},   {"jeju@mail", "제주댁", "F"},
    {"fishing", "월척도사", "M"},     {"gongbu", "열공메이트", "F"},   {"wine", "와인한잔", "F"},
    {"bomnal", "봄날의곰", "M"},      {"sumin", "수민이네", "F"},
};

struct Regular {
    Person person;
    /// To each caster; it decides the fan level.
    int heartsGiven;
};

// The amounts cover the fan levels: 1200 gives 5, 350 gives 4, 120 gives 3, 40 gives 2, 5 gives 1
// and 0 gives 0.
constexpr Regular regularViewers[] = {
    {{"star77", "별헤는밤", "F"}, 1200}, {{"mintcho", "민초단장", "M"}, 350},
    {{"bori", "보리차", "F"}, 120},      {{"gamja", "감자도리", "M"}, 40},
    {{"latte", "라떼한잔", "F"}, 5},     {{"passerby", "지나가던행인", "M"}, 0},
};
// Has to be an id from regularViewers, or the casters' manager would have no account.
constexpr auto everybodysManager = "mintcho";

// clang-format off
std::vector<Channel> channelTable()
{
    // The last parameter carries only what sets a channel apart, and the seven common values are
    // then written over it. A row without it keeps the defaults of Channel, which make a free one
    // with no password.
    const auto row = [](QString code, QString casterId, QString title, QString category, int viewers, int limit,
                        int popularity, Channel kind = {}) {
        // Assignment goes by position, so both lists must keep the same order. Viewers, limit and
        // popularity are all int, and a swap would still compile.
        std::tie(kind.code, kind.casterId, kind.title, kind.category) = std::tie(code, casterId, title, category);
        std::tie(kind.viewers, kind.viewerLimit, kind.popularity) = std::tie(viewers, limit, popularity);
        return kind;
    };
    // Start times and servers are missing here because populate() and startBroadcast() supply
    // them. A full channel has as many viewers as its limit: 50 of 50, or 2 of 2.
    return {
        // code, caster, title, category, viewers, limit, popularity, and what sets it apart
        row(Live::free, "haneul", "퇴근길 어쿠스틱 라이브, 신청곡 받아요", "music", 128, 300, 9820),
        row(Live::second, "mukbo", "오늘은 곱창전골에 볶음밥까지!", "eat", 243, 500, 9140),
        row(Live::listedUp, "dalbit", "달빛 라디오 - 당신의 사연을 읽어드립니다", "etc", 86, 300, 5230, {.isListedUp = true}),
        row(Live::password, "sora22", "친구들만 들어와! 비밀 수다방", "etc", 12, 30, 8760, {.password = "1234"}),
        row(Live::charged, "mathking", "수능 수학 킬러 문항 특강", "edu", 64, 100, 8310, {.type = "charged", .price = 10}),
        row(Live::fan, "yuna", "팬클럽 전용 미니 콘서트", "music", 45, 200, 7950, {.type = "fan", .fanLevel = 2}),
        row(Live::oneToOne, "tarot", "1:1 타로 상담, 올해의 연애운", "etc", 1, 2, 7420, {.type = "direct", .price = 5}),
        row(Live::full, "progamer", "랭킹 1위 도전, 마지막 한 판", "game", 50, 50, 7080),
        row(Live::adult, "nightbar", "어른들의 심야 포장마차 토크", "etc", 97, 300, 6640, {.isAdult = true}),
        row(Live::fullOneToOne, "english", "1:1 영어 회화 레슨", "edu", 2, 2, 1210, {.type = "direct", .price = 10}),
        row(Live::hidden, "elsewhere", "다른 제휴사에서만 보이는 방송", "etc", 20, 100, 9990, {.isShownToPartner = false}),
        row("L1012", "golman", "주말 축구 빅매치 입중계", "sports", 412, 500, 6380),
        row("L1013", "bbang", "갓 구운 소금빵 같이 만들어요", "eat", 73, 200, 5970),
        row("L1014", "pixel", "추억의 오락실 게임 원코인 도전", "game", 58, 300, 5560),
        row("L1015", "pianoh", "잠들기 전 듣는 피아노 연주", "music", 151, 300, 4980),
        row("L1016", "yogamin", "하루 20분 스트레칭 요가", "sports", 39, 100, 4610),
        row("L1017", "camper", "강원도 숲속에서 불멍 캠핑", "etc", 27, 100, 4270),
        row("L1018", "sagwa", "시청자와 함께하는 마을 꾸미기", "game", 104, 300, 3890),
        row("L1019", "history", "조선 왕들의 뒷이야기 3탄", "edu", 66, 200, 3540),
        row("L1020", "trot", "흥 폭발! 트로트 메들리", "music", 219, 500, 3320, {.type = "charged", .price = 5}),
        row("L1021", "nyang", "고양이 세 마리와 느긋한 오후", "etc", 88, 300, 2970),
        row("L1022", "homerun", "오늘의 야구 하이라이트 분석", "sports", 134, 300, 2680),
        row("L1023", "spicy", "매운 떡볶이 5단계 도전", "eat", 175, 300, 2350),
        row("L1024", "horror", "불 끄고 하는 공포 게임", "game", 92, 200, 2040, {.isAdult = true}),
        row("L1025", "coder", "왕초보를 위한 첫 코딩 수업", "edu", 31, 100, 1790),
        row("L1026", "busker", "거리 공연 현장 생중계", "music", 47, 200, 1530),
        row("L1027", "jeju@mail", "제주 바닷가 노을 산책", "etc", 24, 100, 1080),
        row("L1028", "fishing", "새벽 바다 낚시, 오늘은 잡는다", "sports", 18, 100, 860, {.type = "fan", .fanLevel = 1}),
        row("L1029", "gongbu", "같이 공부해요 (50분 집중, 10분 휴식)", "edu", 55, 300, 640),
        row("L1030", "wine", "편의점 안주와 와인 페어링", "eat", 9, 50, 420),
    };
}

// The order of the rows sets their age: populate() dates each recording 13 hours before the one
// above it.
std::vector<Recording> recordingTable()
{
    // A row fills the first members of Recording by position, and those left out keep their
    // defaults. To give a duration, a row must also spell out the price and the adult flag before
    // it.
    return {
        // code, uploader, title, views, price, adult, duration; the newest first
        {Vod::free, "haneul", "비 오는 날의 어쿠스틱 모음", 4210},
        {Vod::priced, "haneul", "첫 단독 콘서트 풀 영상", 2874, 30},
        {Vod::brief, "haneul", "새 노래 살짝 미리 듣기", 960, 0, false, 4s},
        {Vod::bought, "haneul", "기타 초보 탈출 레슨", 1532, 10},
        {Vod::adult, "haneul", "새벽 감성 취중 라이브", 1187, 0, true},
        {"V2006", "mukbo", "대왕 돈가스 20분 도전", 9832},
        {"V2007", "progamer", "결승전 역전 명장면", 8721},
        {"V2008", "mathking", "미적분 개념 한 번에 정리", 3310, 50},
        {"V2009", "golman", "올해의 원더골 베스트 10", 7645},
        {"V2010", "dalbit", "첫사랑 사연 특집", 2098},
        {"V2011", "bbang", "실패 없는 치즈케이크 만들기", 5120},
        {"V2012", "pianoh", "영화 음악 피아노 메들리", 6233, 5},
        {"V2013", "yogamin", "거북목에 좋은 10가지 동작", 4480},
        {"V2014", "pixel", "고전 게임 최단 시간 클리어", 1876},
        {"V2015", "history", "하룻밤에 듣는 삼국 시대", 2760, 20},
        {"V2016", "nyang", "아기 고양이가 집에 온 날", 9214},
        {"V2017", "mukbo", "전통 시장 길거리 음식 투어", 6951},
        {"V2018", "nightbar", "차마 못 했던 연애 이야기", 3025, 20, true},
        {"V2019", "progamer", "초보도 따라 하는 포지션 강의", 4102, 10},
        {"V2020", "golman", "조기 축구회 일일 감독 도전", 2540},
        {"V2021", "haneul", "시청자가 뽑은 겨울 노래", 3388},
        {"V2022", "mathking", "확률과 통계 기출 풀이", 1420, 40},
        {"V2023", "bbang", "전국 빵집 순례 대전 편", 4777},
        {"V2024", "dalbit", "잠 못 드는 밤의 시 낭독", 1655},
        {"V2025", "pianoh", "빗소리와 함께 듣는 재즈", 5308},
        {"V2026", "yogamin", "아침을 깨우는 모닝 요가", 2931, 7},
        {"V2027", "pixel", "숨겨진 엔딩 전부 모아 보기", 1249},
        {"V2028", "history", "궁궐에 숨은 일곱 가지 비밀", 3602},
        {"V2029", "nyang", "고양이 목욕시키기 대작전", 7380},
        {"V2030", "mukbo", "라면 열 가지 맛 비교", 8046},
        {"V2031", "progamer", "시청자 대항전 하이라이트", 3719},
        {"V2032", "nightbar", "포장마차 사장님의 인생 상담", 2214, 0, true},
        {"V2033", "golman", "프리킥 잘 차는 법", 1983, 5},
        {"V2034", "mathking", "수포자를 위한 함수 입문", 5566},
        {"V2035", "bbang", "오븐 없이 만드는 디저트", 3147, 10},
        {"V2036", "dalbit", "방송 1주년 기념 공개 방송", 2675, 30},
        {"V2037", "pianoh", "악보 없이 반주하는 법", 1094, 100},
        {"V2038", "yogamin", "자기 전 5분 명상", 3856},
        {"V2039", "pixel", "30년 된 게임기 고쳐 보기", 2467},
        {"V2040", "history", "조선 시대 사람들은 뭘 먹었을까", 4029},
        {"V2041", "nyang", "종이 상자로 캣타워 만들기", 5891},
        {"V2042", "mukbo", "부산 돼지국밥 맛집 세 곳", 6118, 5},
        {"V2043", "progamer", "장비 소개와 설정 공개", 2783},
        {"V2044", "golman", "국가대표 경기 다시 보기 해설", 4934, 20},
        {"V2045", "dalbit", "퇴사 고민 사연 모음", 1761},
        {"V2046", "pianoh", "거리 피아노 깜짝 연주", 7012},
        {"V2047", "yogamin", "허리가 편해지는 필라테스", 2305, 10},
        {"V2048", "bbang", "크리스마스 쿠키 굽기", 1538},
    };
}
// clang-format on

Account &add(World &world, const Person &person)
{
    return world.addAccount({.id = person.id, .nick = person.nick, .gender = person.gender});
}

// The order of the calls fixes the user numbers. In an empty world "viewer" gets 101, "caster"
// 102, "newcomer" 103, the casters 104 to 135 and the regular viewers 136 to 141.
void addAccounts(World &world)
{
    // The bookmarks mix casters on air with "bomnal", "sumin" and "caster", for whom populate()
    // starts no channel.
    world.addAccount({
        .id = "viewer",
        .nick = "구경꾼",
        .gender = "M",
        .hearts = 500,
        .hasQuickView = true,
        .bookmarks = {"mukbo", "bomnal", "haneul", "nightbar", "sumin", "golman", "nyang", "caster"},
        .boughtRecordings = {Vod::bought},
    });
    world.addAccount({
        .id = "caster",
        .nick = "방송지기",
        .hearts = 1000,
        .hasFullRoomPass = true,
        .hasListUp = true,
        .setUp = Value::record({{"title", "방송지기의 저녁 수다"}, {"category", "etc"}}),
    });
    world.addAccount({.id = "newcomer", .nick = "새내기", .isAgeChecked = false});

    for (const Person &caster : casters)
        add(world, caster).managers = {everybodysManager};
    for (const auto &[person, heartsGiven] : regularViewers) {
        Account &regular = add(world, person);
        // Written directly and not through pay(), so no balance changes and no deal is recorded.
        // Casters outside the table, such as "caster", are not covered, and the regular viewers
        // have level 0 with them.
        for (const Person &caster : casters)
            regular.heartsGivenTo[caster.id] = heartsGiven;
    }
}

} // namespace

QStringList regulars()
{
    QStringList ids;
    for (const Regular &regular : regularViewers)
        ids << regular.person.id;
    return ids;
}

void populate(World &world)
{
    world.environment = Value::record({
        {"serverApi", world.addresses.site + "/api"},
        {"serverApp", world.addresses.application},
        {"serverChat", world.addresses.chat},
        {"version", PELORA_APP_VERSION},
        {"linkUpdate", world.addresses.site + "/page/update"},
        {"sortType", Value::record({{"live", 0}})},
        {"displayAdultYN", "N"},
        {"displayAuthAdultYN", "Y"},
        {"displayChildAdultYN", "Y"},
        {"displayGuestAdultYN", "N"},
    });
    world.deniedWords = {"바보", "멍청이", "spam"};
    // Has to come before the channels: startBroadcast() would otherwise make bare accounts for the
    // casters, and addAccount() does not replace an account that exists.
    addAccounts(world);

    const QDateTime now = QDateTime::currentDateTime();
    // Runs backwards through both loops: the first channel started 7 minutes ago, the 30th 210
    // minutes ago, and the first recording is 13 hours older than that.
    QDateTime time = now;
    for (Channel &channel : channelTable()) {
        channel.startTime = time = time.addMSecs(-Milliseconds(7min).count());
        // The table is a temporary that lives until the loop ends, so its elements can be moved
        // out.
        world.startBroadcast(std::move(channel));
    }

    constexpr int longestKeep = 30;
    for (Recording &recording : recordingTable()) {
        recording.uploadTime = time = time.addMSecs(-Milliseconds(13h).count());
        // daysTo() counts changes of date. The 48th recording is 627.5 hours old, which is 26 or
        // 27 days and leaves 4 or 3.
        recording.daysLeft = longestKeep - time.daysTo(now);
        // Each uploader needs a row in channelTable(), since findChannelOf() returns null for a
        // caster who is off air.
        recording.category = world.findChannelOf(recording.uploaderId)->category;
        recording.mediaServer = world.addresses.media;
        recording.stream = "rec/" + recording.code;
        world.recordings.push_back(std::move(recording));
    }
}

void addPlainChannels(World &world, int count)
{
    const std::vector<Channel> models = channelTable();
    while (count-- > 0) {
        // Counted anew in each round, because startBroadcast() lengthens the list. Right after
        // populate() the first number is 31, which makes "bj31" and picks model 31 % 30 = 1, the
        // second row.
        const int number = int(world.channels.size()) + 1;
        const Channel &model = models[number % models.size()];
        const Account &caster = world.addAccount(
            {.id = "bj" + QString::number(number), .nick = "신입BJ" + QString::number(number)});
        // Only the category and the audience come from the model, so the channel stays free and
        // without a password even where the model is not. The doubled limit leaves room where the
        // model is full: 50 of 50 becomes 50 of 100.
        world.startBroadcast({
            .casterId = caster.id,
            .title = caster.nick + "의 첫 방송",
            .category = model.category,
            .viewers = model.viewers,
            .viewerLimit = 2 * model.viewerLimit,
            .startTime = QDateTime::currentDateTime().addDays(-1).addSecs(-number),
        });
    }
}

} // namespace sandbox
