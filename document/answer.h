// What the user can say to a question. The numbers are stored with remembered answers, so they never change.
#pragma once

enum class Answer { Ok = 0, Cancel = 1, Yes = 2, No = 3, All = 4 };
