#pragma once
// The eleven pick-up objective kinds: one per power-up kind that fires an event, and one that
// counts them all. They differ only in the run manager's lists their trackers join.
#include <memory>

#include "game/missions/PowerUpPickupObjective.h"
#include "game/powerups/PowerUp.h"

namespace tovrin {

class PowerUpPickupObjectives {
public:
    // The run manager's pick-up lists, in the order the any-kind tracker joins them.
    enum class List { BONE, SHIELD, LIGHTNING, KOLO_STACK, MAGNET, FIRE, FEATHER, ENERGY, EGG, DASH };

    // Hears every pick-up event and counts each one it is told of; which it is told of
    // depends only on the lists its kind joins. The events' arguments are ignored.
    class ListTracker : public PowerUpPickupObjective::Tracker,
                        public IBoneCollectedListener,
                        public IShieldStateListener,
                        public ILightningCollectedListener,
                        public IKoloStackCollectedListener,
                        public IMagnetStateListener,
                        public IFireCollectedListener,
                        public IFeatherCollectedListener,
                        public IEnergyCollectedListener,
                        public IEggCollectedListener,
                        public IDashStateListener {
    public:
        void OnBoneCollected() override { Increment(); }
        void OnShieldStateChanged(bool) override { Increment(); }
        void OnLightningCollected() override { Increment(); }
        void OnKoloStackCollected(int) override { Increment(); }
        void OnMagnetStateChanged(bool) override { Increment(); }
        void OnFireCollected() override { Increment(); }
        void OnFeatherCollected() override { Increment(); }
        void OnEnergyCollected() override { Increment(); }
        void OnEggCollected() override { Increment(); }
        void OnDashStateChanged(bool) override { Increment(); }

    protected:
        void Join(List list);
    };

    template <List... Lists>
    class Kind : public PowerUpPickupObjective {
    public:
        class Tracker : public ListTracker {
        public:
            void StartTracking() override { (Join(Lists), ...); }
        };

        std::shared_ptr<MissionObjective::Tracker> CreateTracker() override {
            auto tracker = std::allocate_shared<Tracker>(engine::PoolAllocator<Tracker>{});
            tracker->objective = std::static_pointer_cast<const PowerUpPickupObjective>(shared_from_this());
            return tracker;
        }
    };

    using EnergyBarPickupObjective = Kind<List::ENERGY>;
    using ShieldPickupObjective = Kind<List::SHIELD>;
    using KoloStackPickupObjective = Kind<List::KOLO_STACK>;
    using KoloMagnetPickupObjective = Kind<List::MAGNET>;
    using LightningPickupObjective = Kind<List::LIGHTNING>;
    using FirePickupObjective = Kind<List::FIRE>;
    using BonePickupObjective = Kind<List::BONE>;
    using FeatherPickupObjective = Kind<List::FEATHER>;
    using EggPickupObjective = Kind<List::EGG>;
    using DashPotionPickupObjective = Kind<List::DASH>;
    using AnyPowerUpPickupObjective = Kind<List::BONE, List::SHIELD, List::LIGHTNING, List::KOLO_STACK, List::MAGNET,
                                           List::FIRE, List::FEATHER, List::ENERGY, List::EGG, List::DASH>;

    // The kind that counts this power-up; empty for LIFE, STEAM and values outside the kinds.
    static std::shared_ptr<PowerUpPickupObjective> ForType(int type);
};

}  // namespace tovrin
