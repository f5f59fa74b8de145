#pragma once

// Marks the delegates that paint the column band's borders; holds nothing.
class ZylBorderDelegate
{
public:
    virtual ~ZylBorderDelegate() = default;
};
