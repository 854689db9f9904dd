# The benchmark scene of bench/physics_scene/scene_layout.h, built in Godot 3.2 for the
# side-by-side: a 2000 x 1 x 2000 ground, BOXES static 2 x 2 x 2 boxes on a grid 8 m apart,
# TRUCKS trucks of 1800 kg (a VehicleBody with four wheels tuned as the vehicle package's first
# driving preset) driving forward down the lanes between the box columns.
#   godot3-server --path bench/peers/godot --fixed-fps 50 -s physics_scene.gd -- BOXES TRUCKS STEPS
# One physics step of 0.02 s per frame; each step is timed as a whole frame, as ours is. The last
# line is per_step_us=N.
extends SceneTree

const STEP = 0.02
const WARM_UP = 10
const SPACING = 8.0
const FIELD_START_Z = 20.0
const LANES = 10
const ROW_GAP = 12.0
const MASS = 1800.0
const CENTRE_OF_MASS = Vector3(0, 0.6, 0)
const CAB_OFFSET = Vector3(0, 1.3, 0)
const CAB_SIZE = Vector3(2.2, 1.4, 5.2)
const WHEELS = [Vector3(-1, 0.5, 1.6), Vector3(1, 0.5, 1.6), Vector3(-1, 0.5, -1.6), Vector3(1, 0.5, -1.6)]
const WHEEL_RADIUS = 0.5
const SUSPENSION_REST = 0.4
# The first driving preset of the vehicle package (kits/vehicle/driving_preset.cpp).
const ENGINE_ACCELERATION = 2.9
const FRICTION_SLIP = 1.4
const ROLL_INFLUENCE = 1.0
const STIFFNESS = 14.0
const COMPRESSION = 2.6
const RELAXATION = 3.2
const MAX_SPEED = 24.0
const COAST_DECELERATION = 0.6

var boxes = 0
var trucks = []
var starts = []
var steps = 0
var done_steps = 0
var started_at = 0


func _init():
	var args = user_args()
	if args.size() != 3 or not (args[0].is_valid_integer() and args[1].is_valid_integer() and args[2].is_valid_integer()) or int(args[2]) < 1:
		printerr("usage: physics_scene.gd -- BOXES TRUCKS STEPS")
		quit(2)
		return
	boxes = int(args[0])
	steps = int(args[2])
	var scene = Spatial.new()
	root.add_child(scene)
	add_box(scene, Vector3(0, -0.5, 0), Vector3(2000, 1, 2000))
	var cols = columns(boxes)
	var left = -(cols - 1) * SPACING / 2
	for i in range(boxes):
		add_box(scene, Vector3(left + (i % cols) * SPACING, 1, FIELD_START_Z + (i / cols) * SPACING), Vector3(2, 2, 2))
	var first_lane = left + SPACING / 2 + (cols / 2 - LANES / 2) * SPACING
	for i in range(int(args[1])):
		var start = Vector3(first_lane + (i % LANES) * SPACING, 0.3, -10 - (i / LANES) * ROW_GAP)
		starts.append(start)
		trucks.append(add_truck(scene, start))


func user_args():
	var out = []
	var seen = false
	for a in OS.get_cmdline_args():
		if seen:
			out.append(a)
		seen = seen or a == "--"
	return out


func columns(n):
	return max(1, int(ceil(sqrt(n))))


func add_box(scene, centre, size):
	var body = StaticBody.new()
	var shape = CollisionShape.new()
	shape.shape = BoxShape.new()
	shape.shape.extents = size / 2
	body.add_child(shape)
	body.translation = centre
	scene.add_child(body)


func add_truck(scene, start):
	var truck = VehicleBody.new()
	truck.mass = MASS
	truck.linear_damp = 0
	truck.angular_damp = 1 - exp(-0.05)
	truck.can_sleep = false
	var cab = CollisionShape.new()
	cab.shape = BoxShape.new()
	cab.shape.extents = CAB_SIZE / 2
	cab.translation = CAB_OFFSET - CENTRE_OF_MASS
	truck.add_child(cab)
	for i in range(WHEELS.size()):
		var wheel = VehicleWheel.new()
		wheel.translation = WHEELS[i] - CENTRE_OF_MASS + Vector3(0, SUSPENSION_REST, 0)
		wheel.use_as_steering = i < 2
		wheel.use_as_traction = i >= 2
		wheel.wheel_radius = WHEEL_RADIUS
		wheel.wheel_rest_length = SUSPENSION_REST
		wheel.suspension_travel = 0.3
		wheel.suspension_stiffness = STIFFNESS
		wheel.suspension_max_force = MASS * 9.81 * 12
		wheel.damping_compression = COMPRESSION
		wheel.damping_relaxation = RELAXATION
		wheel.wheel_friction_slip = FRICTION_SLIP
		wheel.wheel_roll_influence = ROLL_INFLUENCE
		truck.add_child(wheel)
	truck.translation = start + CENTRE_OF_MASS
	scene.add_child(truck)
	return truck


# Full throttle, its pull fading with the square of the speed to nothing at the top speed, then
# coasting: the truck controller's sums.
func drive(truck):
	var v = truck.linear_velocity.dot(truck.global_transform.basis.z)
	var pull = 1 - (v / MAX_SPEED) * (v / MAX_SPEED)
	var throttle = 1.0
	if v > 0:
		throttle = max(0.0, pull) if v < MAX_SPEED else 0.0
	# The engine force goes to each driven wheel; ours is the total over the two.
	truck.engine_force = throttle * ENGINE_ACCELERATION * MASS / 2
	truck.brake = 0.0 if throttle > 0 else COAST_DECELERATION * MASS * STEP / 4
	truck.steering = 0


func _iteration(_delta):
	for t in trucks:
		drive(t)
	done_steps += 1
	if done_steps == WARM_UP:
		started_at = OS.get_ticks_usec()
	elif done_steps == WARM_UP + steps:
		var elapsed = OS.get_ticks_usec() - started_at
		var travelled = 0.0
		for i in range(trucks.size()):
			travelled += trucks[i].translation.z - CENTRE_OF_MASS.z - starts[i].z
		if trucks.size() > 0:
			travelled /= trucks.size()
		print("godot boxes=%d trucks=%d steps=%d total_ms=%.2f mean_travel_m=%.1f" % [boxes, trucks.size(), steps, elapsed / 1000.0, travelled])
		print("per_step_us=%.2f" % (float(elapsed) / steps))
		quit()
	return false
