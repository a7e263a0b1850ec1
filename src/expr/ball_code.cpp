// Builds the expression tree of a row code, simplifies it bottom up and writes it back as row
// code with constant and variable operands fused again.
#include "expr/ball_code.h"

#include <algorithm>
#include <cmath>

#include "expr/postfix_ops.h"

namespace curvanta {

using namespace postfix;
using Instr = PostfixProgram::Instr;

namespace {

// Nodes live in the simplifier's vector and point to their children by index, with -1 where a
// child is absent; unary nodes use only left, and a leaf has depth 1.
struct Node {
  uint8_t op = kConst;  // kConst, kVar, kNeg, kFunc, or kAdd..kPow
  uint32_t arg = 0;     // a variable or a function
  double value = 0;     // a constant
  int left = -1, right = -1;
  bool bounded = false;  // every ball evaluation gives it bounds
  int depth = 1;
};

// Deeper trees are left as they are: writing them back recurses once per level.
constexpr int kDeepest = 4096;

constexpr double kExactWhole = 9007199254740992.0;  // 2^53

// True for whole values up to 2^53 in magnitude, the range where every integer is an exact double;
// infinities and NaN are never whole.
bool IsWhole(double v) { return std::isfinite(v) && v == std::trunc(v) && std::fabs(v) <= kExactWhole; }

// Build creates nodes_ from the row code and simplifies each node as it is made; Emit writes back
// from root_, so it needs a Build that returned true. A node dropped by a rule stays in nodes_ but
// can't be reached from root_, so it is never written.
class Simplifier {
 public:
  // False where the code holds an operation the tree does not know.
  bool Build(const std::vector<Instr>& code) {
    // Holds node indices, one for each value the code would leave on its own stack.
    std::vector<int> stack;
    for (const Instr& in : code) {
      switch (in.op) {
        case kConst: stack.push_back(Constant(in.value)); break;
        case kVar: stack.push_back(Variable(in.arg)); break;
        case kNeg:
          if (stack.empty()) return false;
          stack.back() = Unary(kNeg, 0, stack.back());
          break;
        case kFunc:
          // A RND function fails the whole build, so SimplifiedForBalls keeps that code unchanged.
          if (stack.empty() || Function(in.arg) == Function::RND) return false;
          stack.back() = Unary(kFunc, in.arg, stack.back());
          break;
        case kAdd: case kSub: case kMul: case kDiv: case kPow: {
          if (stack.size() < 2) return false;
          const int right = stack.back();
          stack.pop_back();
          stack.back() = Binary(in.op, stack.back(), right);
          break;
        }
        // Fused forms map back by offset, so kAddC..kPowC and kAddV..kPowV must be in the same
        // order as kAdd..kPow; kDivC, for example, becomes kDiv over a new constant node.
        case kAddC: case kSubC: case kMulC: case kDivC: case kPowC:
          if (stack.empty()) return false;
          stack.back() = Binary(uint8_t(kAdd + (in.op - kAddC)), stack.back(), Constant(in.value));
          break;
        case kPowIntC:
          if (stack.empty()) return false;
          // The exponent's signed 32-bit value is stored in the bits of arg.
          stack.back() = Binary(kPow, stack.back(), Constant(double(int32_t(in.arg))));
          break;
        case kAddV: case kSubV: case kMulV: case kDivV: case kPowV:
          if (stack.empty()) return false;
          stack.back() = Binary(uint8_t(kAdd + (in.op - kAddV)), stack.back(), Variable(in.arg));
          break;
        case kEnd:
          // Exactly one value must remain. A tree deeper than kDeepest is built in full but
          // refused here.
          if (stack.size() != 1 || tooDeep_) return false;
          root_ = stack.back();
          return true;
        default:
          return false;
      }
    }
    // Code without a kEnd is refused.
    return false;
  }

  std::vector<Instr> Emit() const {
    std::vector<Instr> code;
    Write(root_, code);
    code.push_back(Instr{kEnd, 0, 0, 0, 0});
    return code;
  }

 private:
  // Depth is one more than the deeper child's; a node past kDeepest is still added and only marks
  // the tree too deep.
  int Add(Node n) {
    if (n.left >= 0) n.depth = 1 + nodes_[size_t(n.left)].depth;
    if (n.right >= 0) n.depth = std::max(n.depth, 1 + nodes_[size_t(n.right)].depth);
    if (n.depth > kDeepest) tooDeep_ = true;
    nodes_.push_back(n);
    return int(nodes_.size()) - 1;
  }
  int Constant(double v) {
    Node n;
    n.op = kConst;
    n.value = v;
    n.bounded = true;
    return Add(n);
  }
  int Variable(uint32_t index) {
    Node n;
    n.op = kVar;
    n.arg = index;
    n.bounded = true;
    return Add(n);
  }
  bool IsConstant(int i, double v) const { return nodes_[size_t(i)].op == kConst && nodes_[size_t(i)].value == v; }
  bool IsWholeConstant(int i) const { return nodes_[size_t(i)].op == kConst && IsWhole(nodes_[size_t(i)].value); }

  int Unary(uint8_t op, uint32_t arg, int child) {
    const Node& c = nodes_[size_t(child)];
    if (op == kNeg && c.op == kConst) return Constant(-c.value);
    Node n;
    n.op = op;
    n.arg = arg;
    n.left = child;
    // Negation, sin, cos and exp are defined for every real argument, so a bounded child keeps its
    // node bounded; any other function drops the bound.
    const bool entire = op == kNeg || Function(arg) == Function::SIN || Function(arg) == Function::COS ||
                        Function(arg) == Function::EXP;
    n.bounded = c.bounded && entire;
    return Add(n);
  }

  int Binary(uint8_t op, int left, int right) {
    const bool lb = nodes_[size_t(left)].bounded, rb = nodes_[size_t(right)].bounded;
    switch (op) {
      case kMul:
        if (IsConstant(left, 1)) return right;
        if (IsConstant(right, 1)) return left;
        // 0 times y becomes 0 only when y is bounded, so an operand whose evaluation may give no
        // bounds is not thrown away.
        if ((IsConstant(left, 0) && rb) || (IsConstant(right, 0) && lb)) return Constant(0);
        break;
      case kAdd:
        if (IsConstant(left, 0)) return right;
        if (IsConstant(right, 0)) return left;
        break;
      case kSub:
        if (IsConstant(right, 0)) return left;
        // 0 - y becomes -y, and Unary folds that again when y is a constant.
        if (IsConstant(left, 0)) return Unary(kNeg, 0, right);
        break;
      case kDiv:
        if (IsConstant(right, 1)) return left;
        break;
      case kPow:
        if (IsConstant(right, 1)) return left;
        break;
      default: break;
    }
    // Only whole constants fold. 6 / 3 becomes 2, but 6 / 4 stays (fmod gives 2). 2^10 becomes
    // 1024, but 3^40 (about 1.2e19, beyond 2^53) stays a power. 0^b is never folded.
    if (IsWholeConstant(left) && IsWholeConstant(right)) {
      const double a = nodes_[size_t(left)].value, b = nodes_[size_t(right)].value;
      double folded = NAN;
      switch (op) {
        case kAdd: folded = a + b; break;
        case kSub: folded = a - b; break;
        case kMul: folded = a * b; break;
        case kDiv:
          if (b != 0 && std::fmod(a, b) == 0) folded = a / b;
          break;
        case kPow:
          if (a != 0 && b >= 0 && b <= 64) folded = std::pow(a, b);
          break;
        default: break;
      }
      // Only where the double holds the exact result.
      if (IsWhole(folded) && std::fabs(folded) < kExactWhole) return Constant(folded);
    }
    Node n;
    n.op = op;
    n.left = left;
    n.right = right;
    // Division, and powers whose exponent is not a nonnegative whole constant, drop the bound,
    // since a divisor or a base raised to a negative power may hold zero.
    n.bounded = lb && rb &&
                (op == kAdd || op == kSub || op == kMul ||
                 (op == kPow && IsWholeConstant(right) && nodes_[size_t(right)].value >= 0));
    return Add(n);
  }

  // Writes in post-order, as the postfix code runs: left operand, right operand, then the
  // operation. A constant or variable right operand is fused into the instruction rather than
  // written on its own.
  void Write(int i, std::vector<Instr>& code) const {
    const Node& n = nodes_[size_t(i)];
    Instr in;
    switch (n.op) {
      case kConst:
        in.op = kConst;
        in.value = n.value;
        code.push_back(in);
        return;
      case kVar:
        in.op = kVar;
        in.arg = n.arg;
        code.push_back(in);
        return;
      case kNeg:
      case kFunc:
        Write(n.left, code);
        in.op = n.op;
        in.arg = n.arg;
        code.push_back(in);
        return;
      default: break;
    }
    Write(n.left, code);
    const Node& r = nodes_[size_t(n.right)];
    if (r.op == kConst) {
      // x^3 becomes kVar x then kPowIntC 3, and x^20 becomes kPowC 20. Whole exponents down to -16
      // also take kPowIntC, with their int32 bits in arg.
      if (n.op == kPow && IsWhole(r.value) && std::fabs(r.value) <= 16) {
        in.op = kPowIntC;
        in.arg = uint32_t(int32_t(r.value));
      } else {
        in.op = uint8_t(kAddC + (n.op - kAdd));
        in.value = r.value;
      }
    } else if (r.op == kVar) {
      in.op = uint8_t(kAddV + (n.op - kAdd));
      in.arg = r.arg;
    } else {
      Write(n.right, code);
      in.op = n.op;
    }
    code.push_back(in);
  }

  std::vector<Node> nodes_;
  int root_ = -1;
  bool tooDeep_ = false;
};

}  // namespace

// On any build failure the row code comes back as it was; otherwise the simplified code ends with
// its own kEnd.
std::vector<Instr> SimplifiedForBalls(const std::vector<Instr>& rowCode) {
  Simplifier s;
  if (!s.Build(rowCode)) return rowCode;
  return s.Emit();
}

}  // namespace curvanta
