// The scene functions: each draws and presents one whole frame.
#pragma once

void RunTitleScene();
