// How long the session has been idle: an application-wide filter notes the
// moment of every key press, click and mouse move; the clock is injectable.
#pragma once

#include <QObject>
#include <functional>

namespace kelpo::ui::shell {

class TControleOcioso : public QObject {
 public:
  // `relogio` answers milliseconds (a monotonic clock when not given).
  explicit TControleOcioso(std::function<qint64()> relogio = {}, QObject* parent = nullptr);
  ~TControleOcioso() override;

  // Whole idle minutes since the last input.
  qint64 minutosOcioso() const;
  // Whether the lock is due: a timeout below 1 minute never locks.
  bool deveBloquear(int timeoutMinutos) const;
  void registrarEntrada();

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  std::function<qint64()> relogio_;
  qint64 ultimaEntrada_ = 0;
};

// The lock's password check for the logged user: the built-in
// administrator's with the master password, any other through the login
// business object. Empty when it passes, else the texts to show.
QStringList verificarSenhaBloqueio(const QString& login, bool administrador, const QString& senha);

}  // namespace kelpo::ui::shell
