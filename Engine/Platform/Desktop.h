#pragma once

#include <string>

#include "Core/Service.h"

namespace engine {

/// What the game asks of the system around it. The host supplies the instance.
class Desktop : public Service<Desktop> {
public:
    virtual ~Desktop() = default;

    virtual void showMessageBox(const std::string& text, const std::string& title) = 0;
    virtual void openUrl(const std::string& url) = 0;
};

}  // namespace engine
