#pragma once
// Told once when a full-screen movie has ended.
namespace tovrin {

class IVideoFinishedListener {
public:
    virtual ~IVideoFinishedListener() = default;
    virtual void OnVideoFinished() = 0;
};

}  // namespace tovrin
