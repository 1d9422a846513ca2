#pragma once

// Which of a session's two dealing links an operation concerns.
enum TypeConnect : int { DataConnect = 0, DealerConnect = 1 };
