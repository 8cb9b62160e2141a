/*
 * Builds the fixed option lists afresh on each call, and extracts the labels from such a list.
 */
#include "utils/CollectionManager.h"

QStringList labelsOf(const QList<Option> &options)
{
    QStringList labels;
    // Keeps the order, so a label's index is also its option's index.
    for (const Option &option : options)
        labels.append(option.label);
    return labels;
}

QList<Option> CollectionManager::category()
{
    return {{"음방", 1, "music"}, {"먹방", 2, "eat"},      {"게임", 3, "game"},
            {"교육", 4, "edu"},   {"스포츠", 5, "sports"}, {"토크", 6, "etc"}};
}

QList<Option> CollectionManager::fanClass()
{
    return {{"브론즈 이상", 0}, {"실버 이상", 1}, {"골드 이상", 2}, {"다이아 이상", 3}, {"VIP 이상", 4}};
}

QList<Option> CollectionManager::Pay()
{
    QList<Option> rows;
    // num is the row count before the append: 1 heart gets 0, 5 hearts get 1 and 100 get 12.
    for (const int hearts : {1, 5, 7, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100})
        rows.append({.label = QString("하트 %1개").arg(hearts), .num = int(rows.size()), .payNum = hearts});
    return rows;
}

QList<Option> CollectionManager::qualityList()
{
    // num stays 0 in all three rows, so value has to tell them apart.
    return {{.label = "고화질", .value = "H"},
            {.label = "일반화질", .value = "M"},
            {.label = "저화질", .value = "L"}};
}

QList<Option> CollectionManager::boradCastType()
{
    return {{"일반", 1, "free"}, {"유료", 2, "charged"}, {"팬클럽", 3, "fan"}, {"1:1", 4, "direct"}};
}
