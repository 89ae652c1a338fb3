#pragma once

// Every widget of the headless engine.
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/PageView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Touch.h"
#include "engine/ui/TouchDispatcher.h"
#include "engine/ui/TouchListener.h"
#include "engine/ui/Widget.h"
