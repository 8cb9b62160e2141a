/*
 * Answers requests for placeholder web pages with one HTML template, whose heading comes from a
 * table of keys. linkKeys() reads the same table, so an entry added there is both listed and
 * served.
 */
#include "sandbox/web/Pages.h"

#include <QMap>

namespace sandbox {

namespace {

const QMap<QString, QString> linkTitles{
    {"storeCoin", "하트 구매"},        {"storeEntUnlimit", "풀방 입장권 구매"},
    {"storeListUp", "리스트 업 구매"}, {"storeSkipAd", "퀵뷰 구매"},
    {"userInfo", "내 정보"},           {"pageNotice", "공지사항"},
    {"userJoin", "회원 가입"},         {"userFind", "아이디·비밀번호 찾기"},
};

Answer page(const QString &title, int status = 200)
{
    const QString html = R"(<!doctype html>
<html lang="ko"><meta charset="utf-8"><title>%1</title>
<body style="font-family: sans-serif; text-align: center; margin-top: 20vh">
<h1 style="color: #f71d7e">%1</h1><p>PELORA 샌드박스의 임시 페이지입니다.</p>
)";
    return {html.arg(title).toUtf8(), status, "text/html; charset=utf-8"};
}

} // namespace

QStringList linkKeys()
{
    return linkTitles.keys();
}

Answer answerPageRequest(const Request &request)
{
    if (request.path == "/")
        return page("PELORA");
    // Absent from the table and so from linkKeys(); without this case it would be a 404.
    if (request.path == "/page/update")
        return page("앱 업데이트");
    // An unknown key, or a path without "/page/", finds no entry; the const map then returns an
    // empty title and inserts nothing.
    const QString title = linkTitles[request.path.section("/page/", 1)];
    return title.isEmpty() ? page("페이지를 찾을 수 없습니다", 404) : page(title);
}

} // namespace sandbox
