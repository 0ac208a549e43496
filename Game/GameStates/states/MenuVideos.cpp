/*
 * Holds the two play lists that the menu states share, each a local static built on its first use.
 */
#include "Game/GameStates/states/MenuVideos.h"

namespace GameStates {

Game::Ui::VideoPlayList& MenuPlayList() {
    static Game::Ui::VideoPlayList list;
    return list;
}

Game::Ui::VideoPlayList& MenuIdlePlayList() {
    static Game::Ui::VideoPlayList list;
    return list;
}

// Stopping also builds a list that has not been used yet.
void StopMenuVideos() {
    MenuPlayList().Stop();
    MenuIdlePlayList().Stop();
}

}  // namespace GameStates
