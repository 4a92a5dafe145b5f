/*
 * Writes and reads the rows of `player`. An apostrophe in a name or slogan becomes a word on the
 * way in, and both queries pass their rows through readPlayer, which turns it back. Deleting only
 * marks a row, so the list of players leaves it out while a lookup by id still finds it.
 */
#include "Core/Log.h"
#include "Database/Database.h"

namespace vantor {
namespace {

/// Files written earlier hold this word for each apostrophe in a name or slogan, so it stays the stored form.
constexpr std::string_view kStoredApostrophe = "single_quote";

std::string replaceAll(std::string text, std::string_view from, std::string_view to) {
    // The search goes on behind the text just put in, so a replacement that held `from` itself
    // could not keep the loop running.
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

std::string toStored(const std::string& text) {
    return replaceAll(text, "'", kStoredApostrophe);
}

std::string fromStored(const std::string& text) {
    return replaceAll(text, kStoredApostrophe, "'");
}

Ref<PlayerModel> readPlayer(Statement& row) {
    auto player = make<PlayerModel>();
    row.read(player->id, player->name, player->create_at, player->head_image, player->slogan);
    player->name = fromStored(player->name);
    player->slogan = fromStored(player->slogan);
    return player;
}

}  // namespace

bool Database::insertPlayer(const PlayerModel& player) {
    // Null lets SQLite give out a new id. A known id replaces its row, and is_delete, which the
    // statement does not name, starts at 0 again.
    const SqlValue id = player.id == PlayerModel::kUnstored ? SqlValue(nullptr) : player.id;
    return insert("INSERT OR REPLACE INTO player (id, name, create_at, head_image, slogan) VALUES (?, ?, ?, ?, ?)",
                  {id, toStored(player.name), player.create_at, player.head_image, toStored(player.slogan)});
}

bool Database::deletePlayerById(int id) {
    retryWriteAheadJournal();
    const bool isMarked = canStore && execute("UPDATE player SET is_delete = 1 WHERE id = ?", {id});
    if (!isMarked) logLine("delete Error");
    return isMarked;
}

std::vector<Ref<PlayerModel>> Database::selectAllPlayer() {
    return selectRows("SELECT id, name, create_at, head_image, slogan FROM player WHERE is_delete = 0 ORDER BY id", {},
                      readPlayer);
}

Ref<PlayerModel> Database::selectPlayerById(int id) {
    // Guests and profiles not yet stored have negative ids and no row to find.
    if (id < 0) return nullptr;
    const auto players =
        selectRows("SELECT id, name, create_at, head_image, slogan FROM player WHERE id = ?", {id}, readPlayer);
    return players.empty() ? nullptr : players.front();
}

}  // namespace vantor
