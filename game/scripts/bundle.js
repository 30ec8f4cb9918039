'use strict';
// The sample park's script bundle. The host runs it through "require('bundle')": it fills the
// callback hub, keeps the player's progress in VoPrefs, follows the frame, focus and teardown
// events, and asks the host to quit after a few hundred frames.

const native = require('native');
const { ApplicationEvent, TSBridge, VoPrefs } = native.Ridgefell;
const { Application, Vector3 } = native.engine;
const { VoCrypto } = native.Vostra;

const QUIT_AFTER_FRAMES = 360;
const SAVE_EVERY_FRAMES = 60;

const Keys = Object.freeze({
    sessions: 'park.sessions',
    coins: 'park.coins',
    playSeconds: 'park.playSeconds',
    bestRunMs: 'park.bestRunMs',
    focusChanges: 'park.focusChanges',
    rules: 'park.rulesChecked',
    closedCleanly: 'park.closedCleanly',
});

// Area levels, ranks and timings as the park's design tables would give them.
const areas = new Map([
    ['Downhill#1', { Level: 3, Rank: 2, CircleTime: 2.5, RankCircleTime: 1.25, wash: 4, upgrade: 1, speed: 1.5 }],
    ['Downhill#2', { Level: 1, Rank: 1, CircleTime: 4.0, RankCircleTime: 2.0, wash: 2, upgrade: 0, speed: 0.8 }],
    ['Cafe#1', { Level: 2, Rank: 1, CircleTime: 3.0, RankCircleTime: 1.5, wash: 6, upgrade: 2, speed: 1.0 }],
]);
const globalTimes = { TouristSpawn: 1.5, RescueDelay: 3, CableCarWait: 6 };

const areaOf = (category, serial) => areas.get(`${category}#${serial}`) ?? {};

function fillCallbackHub() {
    TSBridge.AreaIntFunc = (name, category, serial, subtype) => {
        const value = areaOf(category, serial)[name] ?? 0;
        return subtype === 'Next' ? value + 1 : value;
    };
    TSBridge.AreaRankIntFunc = (name, category, serial) => (name === 'Level' ? areaOf(category, serial).Rank ?? 0 : 0);
    // "<value>_<flag>": the flag tells whether the area is boosted.
    TSBridge.AreaFloatFunc = (name, category, serial, subtype) => {
        const value = areaOf(category, serial)[name] ?? 0;
        return `${value}_${subtype === 'Boosted'}`;
    };
    TSBridge.GlobalFloatFunc = (name) => globalTimes[name] ?? 0;
    TSBridge.WashCapacityIntFunc = (category, serial) => areaOf(category, serial).wash ?? 0;
    TSBridge.UpgradeIndexFunc = (category, serial, subtype) => areaOf(category, serial).upgrade ?? 0;
    TSBridge.TimelineSpeedFunc = (category, serial) => areaOf(category, serial).speed ?? 1;
    TSBridge.ProgressBarAction = (param) => {
        progressBars.push({ time: param.Time, icon: param.Icon });
    };
}

const progressBars = [];

// Each rule of the native calls, checked once at start; the count of those that held is saved.
function checkBindingRules() {
    const rules = [];
    const failsWith = (call, text) => {
        try {
            call();
            return false;
        } catch (error) {
            return String(error.message).startsWith(text);
        }
    };
    // No signature fits: the call fails with the member's name.
    rules.push(failsWith(() => VoPrefs.GetFloat(Keys.coins, 'x'), 'invalid arguments to GetFloat'));
    // 64-bit integers cross as BigInt, and only as BigInt.
    const best = VoPrefs.GetLong(Keys.bestRunMs, 0n);
    rules.push(typeof best === 'bigint');
    rules.push(failsWith(() => VoPrefs.GetLong(Keys.bestRunMs, 5), 'invalid arguments to GetLong'));
    // An out-parameter is a reference object whose value is written back.
    const velocity = { value: Vector3.zero };
    Vector3.SmoothDamp(Vector3.zero, new Vector3(10, 0, 0), velocity, 0.5, 100, 1 / 60);
    rules.push(velocity.value.x > 0);
    // A native exception arrives as a script error of its own kind.
    rules.push(failsWith(() => VoCrypto.DecryptString('not base64!'), 'NativeException: '));
    // The hub answers through the functions filled above.
    rules.push(TSBridge.GetAreaIntData('Level', 'Downhill', 1, 'Next') === 4);
    rules.push(TSBridge.GetUpgradeIndex('Cafe', 1, '') === 2);
    // Floats come back as the nearest single-precision number.
    rules.push(TSBridge.GetTimelineSpeed('Downhill', 2) === Math.fround(0.8));
    return rules.filter(Boolean).length;
}

function startSession() {
    const sessions = VoPrefs.GetInt(Keys.sessions) + 1;
    VoPrefs.SaveInt(Keys.sessions, sessions);
    VoPrefs.SaveBool(Keys.closedCleanly, false);
    VoPrefs.SaveInt(Keys.rules, checkBindingRules());
    return sessions;
}

const state = {
    frames: 0,
    coins: VoPrefs.GetInt(Keys.coins),
    playSeconds: VoPrefs.GetFloat(Keys.playSeconds),
    runStartedAt: 0,
};

function save() {
    VoPrefs.SaveInt(Keys.coins, state.coins);
    VoPrefs.SaveFloat(Keys.playSeconds, state.playSeconds);
}

function onFrame(deltaTime, unscaledDeltaTime) {
    state.frames += 1;
    state.playSeconds += unscaledDeltaTime;
    // Every area earns its level in coins each second of game time.
    for (const area of areas.values()) state.coins += area.Level * deltaTime;
    if (state.frames % SAVE_EVERY_FRAMES === 0) {
        state.coins = Math.floor(state.coins);
        save();
    }
    if (state.frames === QUIT_AFTER_FRAMES) {
        const runMs = BigInt(Math.round(state.playSeconds * 1000));
        if (runMs > VoPrefs.GetLong(Keys.bestRunMs, 0n)) VoPrefs.SaveLong(Keys.bestRunMs, runMs);
        Application.Quit();
    }
}

function onFocus(hasFocus) {
    VoPrefs.SaveInt(Keys.focusChanges, VoPrefs.GetInt(Keys.focusChanges) + 1);
    if (!hasFocus) save();
}


function onTeardown() {
    state.coins = Math.floor(state.coins);
    save();
    VoPrefs.SaveBool(Keys.closedCleanly, true);
    console.log(`park: ${state.frames} frames, ${state.coins} coins, session ${VoPrefs.GetInt(Keys.sessions)}, ` +
        `staff walks ${VoPrefs.GetInt(STAFF_WALKS_KEY)}, tourist visit ${touristVisit.state}, ` +
        `visits ${VoPrefs.GetInt(VISITS_KEY)}, last cloud upload ${VoPrefs.GetString(CLOUD_LAST_UPLOAD_KEY, 'unknown')}, ` +
        `ride ${sampleRide.describe()}, ` +
        `tourists ${parkTourists}, rides finished ${sampleRide.finishes.filter((type) => type === 0).length}, ` +
        `falls ${sampleRide.falls}, rescues ${sampleRide.rescues}, shuttle ${shuttle.describe()}, ` +
        `${challenge.describe()}, ` +
        `camera at (${worldView.camera}), world taps ${worldView.taps} (${worldView.lastTap}), ` +
        `${tutorial.describe()}, ${guideDialog.describe()}, ${advert.describe()}`);
}

fillCallbackHub();
startSession();
ApplicationEvent.AddListener_OnUpdate(onFrame);
ApplicationEvent.AddListener_OnApplicationFocus(onFocus);
ApplicationEvent.AddListener_OnDisposeTsEnv(onTeardown);

// The park scene, loaded beside the launch scene through the scene loader; what needs its
// objects starts once it is there (whenParkLoaded).
const PARK_SCENE = 'Assets/Scenes/Park.scene';
const parkLoaded = [];
const whenParkLoaded = (start) => parkLoaded.push(start);

// The tourists of the park, counted once it is loaded (the children of its "Tourists" object):
// by the time the game tears down, the park scene is gone.
let parkTourists = 0;
whenParkLoaded(() => {
    parkTourists = native.engine.SceneObject.Find('Tourists')?.transform.childCount ?? 0;
});
if (native.Ridgefell.GameEntry.Scene()) {
    native.Ridgefell.SceneLoader.LoadScene(PARK_SCENE, (scene) => {
        console.info(`loaders: scene ${scene} loaded`);
        for (const start of parkLoaded) start();
    }, null, (scene, message) => console.error(`loaders: scene ${scene} failed: ${message}`));
}

// Staff walk: the park's staff member walks to the bench through the native navigation and,
// once there, back to its post (Server.Move); the finished walks are counted in VoPrefs.
const STAFF_WALKS_KEY = 'park.staffWalks';
const staffWalk = { state: 'no staff', server: null };
whenParkLoaded(() => {
    const { NavMove, Server } = native.Ridgefell;
    const { SceneObject } = native.engine;
    const walk = staffWalk;
    const staff = SceneObject.Find('Staff');
    const bench = SceneObject.Find('Points/Bench');
    walk.server = staff && bench ? Server.Of(staff) : null;
    if (!walk.server) return;
    walk.state = 'to the bench';
    const target = NavMove.GetAreaPosition(bench.transform.position);
    walk.server.navMove.SetDestination(target, null, () => {
        walk.state = 'back to the post';
        walk.server.Move();
    }, 0.1);
});

function onStaffFrame() {
    if (staffWalk.state !== 'back to the post' || staffWalk.server.navMove.m_Agent.enabled) return;
    staffWalk.state = 'done';
    VoPrefs.SaveInt(STAFF_WALKS_KEY, VoPrefs.GetInt(STAFF_WALKS_KEY) + 1);
}
ApplicationEvent.AddListener_OnUpdate(onStaffFrame);

// Tourist visit: a behaviour of the native behaviour trees walks the tourist to the cafe. Its
// script task ("ParkVisit") names the tourist the walker, and ends the visit with revert, which
// puts the tourist back where the tree's snapshot task found it; finished visits are counted.
const VISITS_KEY = 'park.visits';
const TaskStatus = { Failure: 1, Success: 2, Running: 3 };
const touristVisit = { state: 'no tourist' };
// The script-implemented tasks of the park's trees, by script name.
const scriptTasks = {};
{
    const visit = touristVisit;
    Object.assign(scriptTasks, {
        ParkVisit(task) {
            const behavior = task.Behavior();
            const actor = behavior.Info.Actors[0];
            if (task.GetVariable('phase').GetString() === 'arrive') {
                task.GetVariable('actor').SetObject(actor);
                visit.state = 'walking';
                task.Status = TaskStatus.Success;
                return;
            }
            // Ending the behaviour from inside its own task's update step.
            task.UpdateAction = () => behavior.Finish(true, false);
        },
    });
    TSBridge.TsScriptAction = (name, task) => {
        const work = scriptTasks[name];
        if (work) work(task);
        else task.Status = TaskStatus.Failure;
    };
}
whenParkLoaded(() => {
    const { BTManager, BehaviorInfo } = native.BehaviorLogic;
    const { SceneObject } = native.engine;
    const visit = touristVisit;
    const tourist = SceneObject.Find('Visitor');
    // Only a park with a tourist has a behaviour manager to ask.
    const manager = tourist ? BTManager.Instance() : null;
    if (!manager) return;
    const start = tourist.transform.position;
    const info = new BehaviorInfo();
    info.Actors = [tourist];
    info.ActorSpeed = 4;
    visit.state = 'starting';
    manager.StartBehavior('Visit', 'TouristVisit', info, (forced) => {
        const back = tourist.transform.position;
        const moved = Math.hypot(back.x - start.x, back.z - start.z);
        visit.state = forced ? 'forced' : `reverted ${moved < 0.01 ? 'to its start' : `${moved.toFixed(2)} away`}`;
        VoPrefs.SaveInt(VISITS_KEY, VoPrefs.GetInt(VISITS_KEY) + 1);
        console.log(`tourist visit: ${visit.state}`);
    });
});

// Cloud save: ask once when this player last uploaded (milliseconds; "-1000" when the save
// service cannot be reached) and keep the answer for the save panel.
const CLOUD_PLAYER_ID = 'sample-player';
const CLOUD_LAST_UPLOAD_KEY = 'park.cloud.lastUploadMs';
function readLastCloudUpload() {
    const processer = native.Ridgefell.SaveFileProcesser.Instance;
    if (!processer) return;
    processer.GetUploadRecord(CLOUD_PLAYER_ID, (record) => {
        VoPrefs.SaveString(CLOUD_LAST_UPLOAD_KEY, record);
        console.info(`cloud save: last upload of ${CLOUD_PLAYER_ID}: ${record}`);
    });
}
readLastCloudUpload();

// Panels, assets and texts: the park's info panel opens through the panel loader with its
// title in the player's language, and closes a few frames later; a configuration asset is
// loaded by its path and handed back.
const PANEL_GROUP = 'Default';
const PANEL_CLOSE_AFTER_FRAMES = 30;
function showParkInfo() {
    const { AssetUtility, GameEntry, LocalizationRead, ResourceLoader } = native.Ridgefell;
    const panelLoader = GameEntry.UIFormLoader();
    const ui = GameEntry.UI();
    if (!panelLoader || !ui) return;
    ui.AddUIGroup(PANEL_GROUP, 0);
    panelLoader.OpenPanel(AssetUtility.GetPanelAsset('ParkInfo'), PANEL_GROUP, false, 'bundle', (panel) => {
        console.info(`loaders: panel ParkInfo open: ${LocalizationRead.GetText('ParkInfo_Title')} ` +
            `(${LocalizationRead.GetLanguage()})`);
        let frames = 0;
        panel.onUpdate = () => {
            frames += 1;
            if (frames !== PANEL_CLOSE_AFTER_FRAMES) return;
            panelLoader.ClosePanel(panel);
            console.info('loaders: panel ParkInfo closed');
        };
    });
    const config = AssetUtility.GetConfigAsset('DefaultDictionary', false);
    ResourceLoader.LoadAsset(config, 'TextAsset', (name, asset) => {
        console.info(`loaders: asset ${name} loaded`);
        ResourceLoader.UnloadAsset(asset);
    }, (name, message) => console.error(`loaders: asset ${name} failed: ${message}`));
}
showParkInfo();

// Runs a trip's spline paths one after another on a path follower: each path starts at its first
// waypoint when the last waypoint of the one before is reached. `atStretch(index, last)` runs as
// each path starts; `arrived`, when given, when the last path's last waypoint is reached.
function followPaths(follower, paths, atStretch, arrived) {
    const run = (index) => {
        const last = index === paths.length - 1;
        follower.ClearEvents();
        follower.SetPath(paths[index]);
        if (!last || arrived) {
            follower.AddWaypointListener(follower.waypointEventCount - 1, () => (last ? arrived() : run(index + 1)));
        }
        follower.StartMove(0);
        atStretch(index, last);
    };
    run(0);
}

// Park life: a tourist's ride behaviour (tree TouristRide). The tourist walks from the track's
// entrance to its start along the dispatch manager's footpath (phase "walk", on the tourist's
// spline follower), takes its bike, and its script task ("ParkLife", phase "ride") rides the
// track of the area Downhill 1: the scripts show the riding level, pay each fragment's money,
// give the fall information of the fragment with a fall marker (type 1: a small fall off the
// bike), rescue the fallen tourist back onto the ride and note the result and the finishes (the
// fall's, then the ride's). The tree then ends the behaviour, which puts the tourist back at the
// entrance. Each step is logged as "park life: ...".
const RIDE_MONEY = 5;
const SMALL_FALL = 1;
const sampleRide = { manager: null, levels: [], payouts: 0, result: 'none', finishes: [], falls: 0, rescues: 0 };
sampleRide.describe = () => `${sampleRide.levels.length} levels, ${sampleRide.payouts} payouts, ` +
    `result ${sampleRide.result}, finish ${sampleRide.finishes.join('/') || 'pending'}, ` +
    `falls ${sampleRide.falls}, rescues ${sampleRide.rescues}`;
const parkLife = (step) => console.info(`park life: ${step}`);
TSBridge.RideManagerFunc = (category, serial) => (category === 'Downhill' && serial === 1 ? sampleRide.manager : null);

function rideTrack(task, tourist) {
    const { FallInfo } = native.Ridgefell;
    const ride = sampleRide;
    const manager = TSBridge.GetRideManager('Downhill', 1);
    if (!manager) {
        task.Status = TaskStatus.Failure;
        return;
    }
    parkLife(`rides on ${task.GetVariable('bike').GetObject().name}`);
    manager.StartRide(tourist, TSBridge.GetTimelineSpeed('Downhill', 1),
        (current, next) => ride.levels.push(next ? `${current}>${next}` : current),
        (fragment) => {
            ride.payouts += 1;
            state.coins += RIDE_MONEY;
        },
        (fragment) => {
            if (fragment !== 'Track103') return null;
            parkLife(`falls on ${fragment}`);
            const info = new FallInfo();
            info.Type = SMALL_FALL;
            info.Velocity = new Vector3(0, 1, 4);
            info.RecoveryPos = new Vector3(23, 7, 22);
            return info;
        },
        (fragment) => { ride.result = fragment; },
        (type) => {
            ride.finishes.push(type);
            parkLife(`ride finish ${type}`);
            if (type !== SMALL_FALL) {
                task.Status = TaskStatus.Success;
                return;
            }
            ride.falls += 1;
            manager.RescuedSmallFallToRide();
            ride.rescues += 1;
            parkLife('rescued');
        });
}
// The walk follows the trip from the entrance to the track start on the tourist's own spline
// follower at the behaviour's actor speed, walking, and standing when it arrives.
function walkToTrack(task, tourist) {
    const { MountainBikeDispatchManager } = native.Ridgefell;
    const { Animator, PathFollower } = native.engine;
    const follower = tourist.GetComponent(PathFollower);
    const dispatch = MountainBikeDispatchManager.Instance();
    const paths = follower && dispatch ? dispatch.GetPath('Entrance', 0, 'TrackStart', 0) : [];
    if (paths.length === 0) {
        task.Status = TaskStatus.Failure;
        return;
    }
    const animator = tourist.GetComponent(Animator);
    follower.speed = task.Behavior().Info.ActorSpeed;
    animator?.Play('NormalWalk');
    followPaths(follower, paths, () => {}, () => {
        animator?.Play('NormalIdle');
        parkLife('reaches the track start');
        task.Status = TaskStatus.Success;
    });
}
const parkLifePhases = {
    arrive(task, tourist) {
        parkLife(`${tourist.name} walks from the entrance`);
        task.Status = TaskStatus.Success;
    },
    walk: walkToTrack,
    ride: rideTrack,
};
scriptTasks.ParkLife = (task) => {
    const phase = parkLifePhases[task.GetVariable('phase').GetString()];
    if (phase) phase(task, task.Behavior().Info.Actors[0]);
    else task.Status = TaskStatus.Failure;
};
whenParkLoaded(() => {
    const { BTManager, BehaviorInfo } = native.BehaviorLogic;
    const { RideManager } = native.Ridgefell;
    const { SceneObject } = native.engine;
    const rideObject = SceneObject.Find('Rides/MountainRide1');
    sampleRide.manager = rideObject ? RideManager.Of(rideObject) : null;
    const tourist = SceneObject.Find('Tourists/Tourist01');
    const manager = tourist ? BTManager.Instance() : null;
    if (!manager) return;
    const entrance = tourist.transform.position;
    const info = new BehaviorInfo();
    info.Category = 'Downhill';
    info.Serial = 1;
    info.Actors = [tourist];
    info.ActorSpeed = 4;
    manager.StartBehavior('Ride', 'TouristRide', info, (forced) => {
        const back = tourist.transform.position;
        const moved = Math.hypot(back.x - entrance.x, back.z - entrance.z);
        parkLife(forced ? 'ride behaviour forced to end'
            : `reverted ${moved < 0.01 ? 'to the entrance' : `${moved.toFixed(2)} from the entrance`}`);
    });
});

// World view: the downhill ride answers taps on it in the park through the world tap dispatcher,
// and the camera rig's position is kept for the summary (the camera pans under the player's
// fingers). Finished taps are counted in VoPrefs.
const WORLD_TAPS_KEY = 'park.worldTaps';
const worldView = { taps: 0, lastTap: 'none', camera: 'unknown' };
whenParkLoaded(() => {
    const { SceneObject } = native.engine;
    const view = worldView;
    const ride = SceneObject.Find('Rides/Downhill');
    const dispatcher = native.RayManager.Instance();
    if (!ride || !dispatcher) return;
    dispatcher.Register(ride, 'ride.info', (transform) => {
        view.taps += 1;
        view.lastTap = transform.name;
        VoPrefs.SaveInt(WORLD_TAPS_KEY, VoPrefs.GetInt(WORLD_TAPS_KEY) + 1);
        console.info(`world tap: ${transform.name}`);
    });
});

function onCameraFrame() {
    const camera = native.Ridgefell.CameraMoverAndZoomer.Current()?.cam;
    if (!camera) return;
    const { x, z } = camera.transform.position;
    worldView.camera = `${x.toFixed(1)}, ${z.toFixed(1)}`;
}
ApplicationEvent.AddListener_OnUpdate(onCameraFrame);

// Advert button: the cable-car advert's button stands in the park. Its progress ring fills while
// the advert gets ready (the idle loop runs once the ring has begun); a press on the ready button
// plays its press animation and click particles, and every press on it ends with the release.
// The player's sample gesture presses it once.
const ADVERT_READY_SECONDS = 2;
const advert = {
    button: null, progress: 0, ring: 0, idle: false, presses: 0, refused: 0, releases: 0, states: [], particles: false,
};
advert.describe = () => (advert.button
    ? `advert ring ${Math.round(advert.ring * 100)}%${advert.idle ? ' idle' : ''}, ` +
      `presses ${advert.presses} (${advert.states.join(', ') || 'none'}), refused ${advert.refused}, ` +
      `releases ${advert.releases}, click particles ${advert.particles ? 'played' : 'never played'}`
    : 'no advert');

function setUpAdvertButton() {
    const { CableCarClickPopAD, ClickPopCategory } = native.Ridgefell;
    const { SceneObject } = native.engine;
    const target = SceneObject.Find('Adverts/CableCarAd')?.GetComponent(CableCarClickPopAD);
    const button = SceneObject.Find('Adverts/CableCarButton')?.GetComponent(ClickPopCategory);
    if (!target || !button) return;
    advert.button = button;
    target.RegisterEvent((serial) => {
        const ready = serial === button.serial && advert.progress >= 1;
        if (ready) advert.presses += 1;
        else advert.refused += 1;
        console.info(`advert: ${button.Category} press ${ready ? 'taken' : 'refused'}`);
        return ready;
    }, () => { advert.releases += 1; });
}
whenParkLoaded(setUpAdvertButton);

// The ring follows the advert's readiness (its material shows the share); the button's animator
// states are kept in order, and whether its click particles ever played.
function onAdvertFrame(deltaTime, unscaledDeltaTime) {
    const { button } = advert;
    if (!button || !button.anim) return;
    advert.progress = Math.min(1, advert.progress + unscaledDeltaTime / ADVERT_READY_SECONDS);
    button.UpdateProgress(advert.progress);
    advert.ring = button.circle ? button.circle.GetFloat('_Progress') : 0;
    advert.idle = button.anim.GetBool('isIdle');
    const state = button.anim.currentStateName;
    if (advert.presses > 0 && advert.states[advert.states.length - 1] !== state) advert.states.push(state);
    if (button.clickEffect?.isEmitting) advert.particles = true;
}
ApplicationEvent.AddListener_OnUpdate(onAdvertFrame);

// Shuttle: a vehicle drives the dispatch manager's trip from the gate (slot 0) to the cafe
// (slot 1) along its spline paths one after another. It speeds up along the first stretches and
// queues to a stop short of the cafe; finished trips and the stored shuttle route are counted.
const PathPointType = { AccelerateForward: 3 };
const MoveState = { MoveForward: 1 };
const shuttle = { state: 'parked', stretches: 0, trips: 0, routePoints: 0 };
shuttle.describe = () => `${shuttle.state}, ${shuttle.stretches} stretches, ${shuttle.trips} trips, ` +
    `route of ${shuttle.routePoints} points`;
whenParkLoaded(() => {
    const { MountainBikeDispatchManager, MoveControl, PointDispatchManager } = native.Ridgefell;
    const { SceneObject } = native.engine;
    const dispatch = MountainBikeDispatchManager.Instance();
    const vehicle = SceneObject.Find('Shuttle');
    const control = vehicle ? vehicle.GetComponent(MoveControl) : null;
    if (!dispatch || !control || !control.move) return;
    const routes = SceneObject.Find('Routes')?.GetComponent(PointDispatchManager);
    if (routes) {
        routes.SaveData('Gate', 1, 'Cafe', 1, 'P1.P2.P3');
        shuttle.routePoints = routes.GetPoints()[0].path.length;
    }
    const follower = control.move;
    const paths = dispatch.GetPath('Gate', 0, 'Cafe', 1);
    follower.startAction = () => { control.isMove = true; };
    if (paths.length === 0) return;
    shuttle.state = 'driving';
    followPaths(follower, paths, (index, last) => {
        shuttle.stretches += index > 0 ? 1 : 0;
        control.state = MoveState.MoveForward;
        if (!last) {
            control.SpeedChange(PathPointType.AccelerateForward);
            return;
        }
        control.EnterQueue(0.5, () => {
            shuttle.stretches += 1;
            shuttle.trips += 1;
            shuttle.state = 'at the cafe';
            control.isMove = false;
        });
    });
});

// Widgets and the tutorial: once the park is there, the leaderboard panel opens with its
// recycling list of riders and its ride button, and the tutorial's first step ("FirstRide")
// highlights the button on the guide overlay. The player's fingers are played through the
// engine's input: a swipe over the list under the overlay is swallowed (the list stays at its
// top), a tap on the highlighted button goes through and ends the step, and the same swipe
// afterwards scrolls the list. The step's skip key is saved in VoPrefs, and the panel closes
// again (before the sample gesture's frames). A listener on the ride button's click event counts
// the clicks while the panel is open and is removed when it closes.
const TUTORIAL_PURPOSE = 'FirstRide';
const TUTORIAL_FINGER = 5;
const tutorial = { rows: 'none', step: 'not started', swallowed: false, scrolled: false, clicks: 0 };
tutorial.describe = () => `leaderboard rows ${tutorial.rows}, tutorial ${TUTORIAL_PURPOSE} ${tutorial.step}` +
    `${tutorial.swallowed ? ', swipe under the overlay swallowed' : ''}` +
    `${tutorial.scrolled ? ', list scrolled after it' : ''}, ride clicks ${tutorial.clicks}`;
const tutorialLog = (text) => console.info(`tutorial: ${text}`);

// The screen centre of an interface element.
function screenCentre(component) {
    const { RectTransform, Vector2 } = native.engine;
    const area = native.UiRectExtension.GetScreenRect(component.sceneObject.GetComponent(RectTransform));
    return new Vector2(area.x + area.width / 2, area.y + area.height / 2);
}

// Finger moves by frame number: [frame, action(at)].
function swipePlan(from, start) {
    const { Input, Vector2 } = native.engine;
    const plan = [[start, () => Input.BeginTouch(TUTORIAL_FINGER, from)]];
    for (let i = 1; i <= 5; i += 1)
        plan.push([start + i, () => Input.MoveTouch(TUTORIAL_FINGER, new Vector2(from.x, from.y + 50 * i))]);
    plan.push([start + 6, () => Input.EndTouch(TUTORIAL_FINGER)]);
    return plan;
}

function shownRows(controller) {
    const rows = [];
    for (let i = 0; i < 150; i += 1) if (controller.GetCellViewAtDataIndex(i)) rows.push(i);
    return rows.length ? `${rows[0]}-${rows[rows.length - 1]}` : 'none';
}

function runFirstTutorialStep(panel, close) {
    const { Input } = native.engine;
    const { PressButtonClick, TopListController } = native.Ridgefell;
    const { GuideObjectManager, GuideSetting } = native.Vostra;
    const root = panel.sceneObject.transform;
    const controller = root.Find('List')?.sceneObject.GetComponent(TopListController);
    const button = root.Find('RideButton')?.sceneObject.GetComponent(PressButtonClick);
    if (!controller || !button) return;
    controller.SetCellView = (index, cell) => {
        cell.TopText.text = `${index + 1}`;
        cell.NameText.text = `Rider ${index + 1}`;
        cell.PointText.text = `${(150 - index) * 10}`;
    };
    controller.LoadData();
    tutorial.rows = shownRows(controller);
    tutorialLog(`leaderboard shows rows ${tutorial.rows}`);

    const guide = GuideObjectManager.GetInstance();
    guide.Init('Assets/_Project_Assets/UI/Guide/GuideCanvas.prefab');
    guide.ShowHints(`${panel.sceneObject.name}/RideButton`, null);
    guide.Show();
    guide.ShowCurrentGuideName(TUTORIAL_PURPOSE, 'TapRide', '');
    tutorial.step = 'shown';
    tutorialLog(`step ${TUTORIAL_PURPOSE} shown on ${guide.guideCanvas.highlights.length} highlight`);
    const countRideClick = () => { tutorial.clicks += 1; };
    button.onClick.AddListener(countRideClick);
    button.PointerUp = () => {
        if (tutorial.step !== 'shown') return;
        tutorial.step = 'done';
        VoPrefs.SaveInt(GuideSetting.GetSaveKey(TUTORIAL_PURPOSE), 1);
        guide.ClearHints();
        guide.Hide();
        tutorialLog(`step ${TUTORIAL_PURPOSE} done: the ride button took the tap`);
    };

    const list = screenCentre(controller);
    const ride = screenCentre(button);
    const plan = [
        ...swipePlan(list, 10),
        [20, () => {
            tutorial.swallowed = shownRows(controller) === tutorial.rows;
            tutorialLog(`swipe under the overlay: rows ${shownRows(controller)}`);
        }],
        [25, () => Input.BeginTouch(TUTORIAL_FINGER, ride)],
        [27, () => Input.EndTouch(TUTORIAL_FINGER)],
        ...swipePlan(list, 35),
        [45, () => {
            tutorial.scrolled = shownRows(controller) !== tutorial.rows;
            tutorialLog(`swipe after the step: rows ${shownRows(controller)}`);
        }],
        [60, () => {
            button.onClick.RemoveListener(countRideClick);
            close(panel);
            tutorialLog(`leaderboard closed after ${tutorial.clicks} ride clicks`);
            showTutorialDialog(guide);
        }],
    ];
    let frames = 0;
    panel.onUpdate = () => {
        frames += 1;
        for (const [frame, act] of plan) if (frame === frames) act();
    };
}

// The tutorial's closing dialog on the guide overlay: the ranger's box slides in and types its
// line; the player's first tap finishes the typing at once, the next (after the dialog's minimum
// time) closes it, before the sample gesture's frames.
const TUTORIAL_DIALOG_TEXT = 'Nice ride! <b>Tap a trail</b> to send the next rider down.';
const guideDialog = { state: 'not shown', typedAtTap: 0, frames: 0, dialog: null, plan: [] };
guideDialog.describe = () => `dialog ${guideDialog.state}` +
    `${guideDialog.typedAtTap ? ` (${guideDialog.typedAtTap} of ${plainText(TUTORIAL_DIALOG_TEXT).length} characters typed at the first tap)` : ''}`;
const plainText = (text) => text.replace(/<[^>]*>/g, '');

function showTutorialDialog(guide) {
    const { Input, Text } = native.engine;
    const { GuideHintDialogAnim } = native.Vostra;
    const object = guide.guideCanvas.sceneObject.transform.Find('Dialog')?.sceneObject;
    const dialog = object?.GetComponent(GuideHintDialogAnim);
    const typed = object?.transform.Find('Label/Dialog/Text')?.sceneObject.GetComponent(Text);
    if (!dialog || !typed) return;
    dialog.SetUp(TUTORIAL_DIALOG_TEXT, 'null', 'Ranger', 'ranger,GuideNameArea,FFD54F,GuideDialogBox,FFFFFF,GuideArrow', false);
    dialog.SetClickAction(() => {
        guideDialog.state = 'closed';
        object.SetActive(false);
        tutorialLog('dialog closed');
    });
    object.SetActive(true);
    guideDialog.state = 'shown';
    const at = screenCentre(dialog);
    guideDialog.plan = [
        [60, () => {
            guideDialog.typedAtTap = plainText(typed.text).length;
            Input.BeginTouch(TUTORIAL_FINGER, at);
        }],
        [61, () => Input.EndTouch(TUTORIAL_FINGER)],
        [65, () => {
            const whole = plainText(typed.text) === plainText(TUTORIAL_DIALOG_TEXT);
            tutorialLog(`dialog typing ${whole ? 'finished' : 'not finished'} by a tap after ${guideDialog.typedAtTap} characters`);
        }],
        [80, () => Input.BeginTouch(TUTORIAL_FINGER, at)],
        [81, () => Input.EndTouch(TUTORIAL_FINGER)],
    ];
    guideDialog.dialog = dialog;
}

function onTutorialDialogFrame() {
    if (!guideDialog.dialog) return;
    guideDialog.frames += 1;
    for (const [frame, act] of guideDialog.plan) if (frame === guideDialog.frames) act();
}
ApplicationEvent.AddListener_OnUpdate(onTutorialDialogFrame);

whenParkLoaded(() => {
    const { AssetUtility, GameEntry } = native.Ridgefell;
    const panelLoader = GameEntry.UIFormLoader();
    const ui = GameEntry.UI();
    if (!panelLoader || !ui) return;
    if (!ui.HasUIGroup(PANEL_GROUP)) ui.AddUIGroup(PANEL_GROUP, 0);
    panelLoader.OpenPanel(AssetUtility.GetPanelAsset('Leaderboard'), PANEL_GROUP, false, 'bundle',
        (panel) => runFirstTutorialStep(panel, (open) => panelLoader.ClosePanel(open)));
});

// Challenge race: three riders (one player, two computer riders) race their own lanes of six
// fragments with bends and barriers. Before the start the area skill slows the riders near the
// player (a speed addition for the whole race), the physics strike launches the test crate, and
// the first rider to finish wins. The curved strikes and the slowing skill act on test riders.
const CHALLENGE_STRETCHES = ['Downhill', 'Bend', 'Jump', 'Downhill', 'Slalom', 'Bend'];
const CHALLENGE_VALUES = { Downhill: 0.4, Bend: 0.5, Jump: 0.2, Slalom: -0.2 };
const challenge = { finished: [], slowed: 0, launched: false, landed: 0 };
challenge.describe = () => `race ${challenge.finished.length}/3 finished, ` +
    `winner ${challenge.finished[0] || 'none'}, slowed ${challenge.slowed}, ` +
    `strike ${challenge.launched ? 'launched' : 'idle'}, curved strikes landed ${challenge.landed}`;
whenParkLoaded(() => {
    const { AttributeAddition, MassSlowSkill, Rider, SingleStrikeSkill, TrackFrag } = native.Ridgefell;
    const { SceneObject, TimelinePlayer } = native.engine;
    Rider.ParamA = 0.5;
    Rider.ParamB = 0.5;
    Rider.ParamC = 0.5;
    Rider.ParamD = 2;
    Rider.ParamE = 0.5;
    const player = SceneObject.Find('Challenge/Racers/Racer1');
    const area = SceneObject.Find('Challenge/Skills/MassSlow')?.GetComponent(MassSlowSkill);
    if (area && player) {
        for (const hit of area.CheckTargetTourist(player, 'Scope', 4)) {
            hit.AddAddition(new AttributeAddition('MassSlow', 4, -0.3));
            challenge.slowed += 1;
        }
    }
    const riders = [1, 2, 3].map((lane) => {
        const racer = SceneObject.Find(`Challenge/Racers/Racer${lane}`);
        const rider = racer ? racer.GetComponent(Rider) : null;
        if (!rider) return null;
        const frags = CHALLENGE_STRETCHES.map((type, index) => {
            const frag = new TrackFrag();
            frag.Type = type;
            frag.Value = CHALLENGE_VALUES[type];
            frag.Director = SceneObject.Find(`Challenge/Lanes/Lane${lane}/Frag${index + 1}`).GetComponent(TimelinePlayer);
            return frag;
        });
        rider.StartRace(frags, () => challenge.finished.push(racer.name));
        return rider;
    });
    const strike = SceneObject.Find('Challenge/Skills/Strike')?.GetComponent(SingleStrikeSkill);
    const crate = SceneObject.Find('Challenge/Skills/StrikeTarget');
    if (strike && crate) {
        strike.RegisterObject(crate, null);
        challenge.launched = strike.IsPlay();
    }
    // The curved strikes fly a copy of their test riders' bodies towards the park camera and
    // bring the riders back; the broadside and the slowing skill play the collision animation.
    const { SingleSlowSkill, SingleStrikeBroadsideSkill, SingleStrikeCentreSkill } = native.Ridgefell;
    const camera = native.Ridgefell.CameraMoverAndZoomer.Current()?.cam;
    for (const [name, type] of [['Broadside', SingleStrikeBroadsideSkill], ['Centre', SingleStrikeCentreSkill]]) {
        const skill = SceneObject.Find(`Challenge/Skills/${name}`)?.GetComponent(type);
        const target = SceneObject.Find(`Challenge/Skills/${name}Target`);
        if (!skill || !target || !player || !camera) continue;
        skill.RegisterObject(player.transform, target.transform, camera, null, () => { challenge.landed += 1; });
    }
    SceneObject.Find('Challenge/Skills/Slow')?.GetComponent(SingleSlowSkill)
        ?.RegisterObject(SceneObject.Find('Challenge/Skills/SlowTarget'));
    if (riders.some((rider) => !rider)) console.error('race: a racer is missing');
});

module.exports = { Keys, QUIT_AFTER_FRAMES };
