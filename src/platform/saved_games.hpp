// Saved games as the save and load screens reach them: the saver and the loader of one slot,
// the slot's deletion, and the older header writer. The record itself is in
// platform/saved_record.hpp, the slot list the screens draw in platform/slot_headers.hpp.
//
// A slot is 0, 1 or 2 (the folders "saved/slot1" to "saved/slot3"); any other slot is refused.
// The saver and the loader take their slot from `global.memoria` and report to the screens by
// name, the way the game always has: the saver to every "MenuGuardado", the loader to every
// "MenuCarga", through the screen's named fields (its visit_fields) and its alarm 3.
#pragma once

#include <array>
#include <string>

#include "engine/core/instance.hpp"
#include "platform/slot_headers.hpp"

namespace game {

inline constexpr int kSaveSlots = 3;
// The screen's alarm that a report sets, and the frames it is set to.
inline constexpr int kAlarmaInforme = 3;
inline constexpr int kFramesInforme = 30;

// Writes slot `global.memoria`: "data", "dm" and "header" first, then, once they are all on
// disk, their three backups with the same bytes. Created by the save screen after it has set
// `global.memoria` and cleared its own "errsv" and "errxb".
// Report, then the saver destroys itself:
//   success: the screen's alarm 3 = 30, "errsv" and "errxb" left as they are;
//   failure: "errsv" = 1 ("errxb" = 1 only for a console file error, never here), alarm 3 = 30.
// A failure in the first phase leaves the previous backups as they were.
class GameSaver : public engine::Instance {
    ENGINE_KIND(GameSaver, engine::Instance)
  public:
    enum : int { kPasoPrincipal = 0, kPasoCopias = 1, kPasoFin = 2 };

    void on_create() override;
    void on_async(const engine::AsyncResult& result) override;
    void on_draw() override {}
    void visit_fields(engine::FieldVisitor& v) override;

    double paso = kPasoPrincipal;
    double sel = 0;
    std::string strl_name, strl_desc;  // "saved_name_x", "saved_desc_x"

  private:
    void run_step();
    void report(bool ok);
    std::array<std::string, 3> textos_;  // base64 of record, dungeon rooms, header
};

// Reads slot `global.memoria`: the first record that verifies ("data", then "data_backup"),
// with the first of "dm" and "dm_backup" that belongs to it. Created by the load screen after
// it has set its "loado" to 0 and `global.memoria` to the slot.
// Report, then the loader destroys itself:
//   success: the game state holds the record, `global.dungeon_map` its visited rooms, the
//            screen's "room_carga" = the room number to resume in, "loado" = 1, alarm 3 = 30;
//   failure: "loado" = 0, alarm 3 = 30, the game state exactly as it was before the load.
class GameLoader : public engine::Instance {
    ENGINE_KIND(GameLoader, engine::Instance)
  public:
    enum : int { kPasoPrincipal = 0, kPasoCopias = 1, kPasoFin = 2 };

    void on_create() override;
    void on_async(const engine::AsyncResult& result) override;
    void on_draw() override {}
    void visit_fields(engine::FieldVisitor& v) override;

    double paso = kPasoPrincipal;
    double sel = 0;
    double room_carga = -1;  // a room number
    std::string strl_name, strl_desc;

  private:
    void report(bool ok);
};

// Deletes the slot's six files: "data", "dm" and their backups first, the headers last, so a
// deletion cut short still shows the slot as used. A file already missing is fine. False when a
// file could not be removed or the slot is not 0..2; the load screen then shows "deleteerror".
bool borrar_partida(double slot);

// The older header writer: builds (and drops) a record, then writes the eleven-line header of
// the slot (no backup). False when the slot is refused or the write fails. Nothing in the game
// calls it; it stays so the line form keeps a writer the reader is tested against.
bool guardar_partida(double slot);

}  // namespace game
