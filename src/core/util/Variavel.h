// Values a screen remembers in the database, keyed by application, module,
// routine (the screen's name) and value name: shared by every user
// (`variaveis`, user -1) or one user's own (`variaveis_usuario`). The rows of
// the screen are read once and each save is written at once.
#pragma once

#include <QString>
#include <memory>

namespace kelpo::db {
class Query;
}

namespace kelpo::core {

class TVariavelRotina {
 public:
  // `form` is the screen's component name; `AppName` empty takes the program's.
  TVariavelRotina(const QString& form, int usuario, bool ignorarModulo = false, const QString& AppName = {});
  ~TVariavelRotina();
  TVariavelRotina(const TVariavelRotina&) = delete;
  TVariavelRotina& operator=(const TVariavelRotina&) = delete;

  void setForm(const QString& form) { form_ = form; }
  const QString& getNomeForm() const { return form_; }

  bool temValor(const QString& chave);
  bool temValorGravado(const QString& chave);  // a row with a value neither null nor empty
  QString Ler(const QString& chave);
  bool valorEncontrado() const { return fValorEncontrado; }
  void Salvar(const QString& chave, const QString& valor);
  void Salvar(const QString& chave, const QString& valorPrimario, const QString& valorSecundario);
  QString LeValorGenerico(const QString& componentName) { return Ler(componentName); }

 private:
  bool localizar(const QString& chave);

  QString form_;
  std::unique_ptr<db::Query> consulta;
  int idUsuario;
  QString FAppName;
  QString modulo_;
  bool fIgnorarModulo;
  bool fValorEncontrado = false;
};

}  // namespace kelpo::core
