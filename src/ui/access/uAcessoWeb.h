// The web portal's pages per portal view (collaborator "COL", manager
// "GES", candidate "CAN"): rights are kept per view in
// portal_visao_acessos, one row per page, not per user group.
#pragma once

#include "ui/access/uAcesso.h"

#include <QStringList>
#include <span>

namespace kelpo::ui {

class TControleAcessoBancoWeb : public TControleAcessoBanco {
 public:
  explicit TControleAcessoBancoWeb(const QString& codVisao);
  const QString& getCodVisao() const { return FCodVisao; }
  void setCodVisao(const QString& codVisao) { FCodVisao = codVisao; }

  // Reads the view's granted rows once.
  void carregarAcessosWeb();
  // Against the rows loaded (case ignored); everything with no view code.
  bool TemAcesso(const QString& chave, const QString& operacao) override;
  std::vector<TDireitoGravado> DataSetAcesso(const QString& chave) override;
  // Brings the view's rows in step with the pages: rows of no page are
  // deleted, missing pages added with `acesso`, null parents filled.
  void GravarAcesso(const TArrayPontoAcesso& paginas, const QString& acesso);
  void GravarAcesso(const QString&, const TArrayPontoAcesso& paginas) override { GravarAcesso(paginas, "0"); }
  void DefinirAcessoMaster() override;

 private:
  QString FCodVisao;
  bool carregado_ = false;
  std::vector<std::pair<QString, QString>> fAcessos;  // operation, page key
};

// One page of a view: key, parent key (empty for none) and caption.
struct TPaginaPortal {
  const char* chave;
  const char* pai;
  const char* descricao;
};

class TAcessoWeb : public IAcesso {
 public:
  template <class T>
  static std::unique_ptr<T> Create() {
    std::unique_ptr<T> a(new T());
    static_cast<TAcessoWeb*>(a.get())->montarAcesso();
    return a;
  }
  ~TAcessoWeb() override;

  bool temAcesso(const QString& nomePontoAcesso, const QString& operacao) override;
  // Only ACESSO is meaningful: whether the view shows the page.
  TOperacoesAcesso temAcesso(const QString& nomePontoAcesso) override;
  void setIdGrupo(int) override {}
  int getIdGrupo() const override { return 0; }
  // Writes the pages' rows (new ones hidden), then the granted pages.
  void gravarTodasOperacoes(const QString& codModulo) override;
  TPontoAcesso* getPontoAcesso(const QString& nomePontoAcesso) override;
  void LoadCustomReports(const QString&) override {}

  const TArrayPontoAcesso& getPontoAcessos() const { return FPontosAcessos; }
  void montarAcessosValidos();
  const std::vector<TPontoAcesso*>& getAcessosValidos() const { return FAcessosValidos; }
  const QString& getCodVisao() const { return FCodVisao; }
  void setCodVisao(const QString& codVisao);

 protected:
  explicit TAcessoWeb(const QString& codVisao);
  virtual void montarAcesso() {}
  // Each page gets "ACE" only and is not listed among the program's operations.
  void addPaginas(std::span<const TPaginaPortal> paginas);

  QString FCodVisao;
  std::unique_ptr<TControleAcessoBancoWeb> FCtrlAcessoBanco;
  TArrayPontoAcesso FPontosAcessos;
  std::vector<TPontoAcesso*> FAcessosValidos;
};

class TAcessoVisaoColaborador : public TAcessoWeb {
 public:
  TAcessoVisaoColaborador() : TAcessoWeb(QStringLiteral("COL")) {}

 protected:
  void montarAcesso() override;
};

class TAcessoVisaoGestor : public TAcessoWeb {
 public:
  TAcessoVisaoGestor() : TAcessoWeb(QStringLiteral("GES")) {}

 protected:
  void montarAcesso() override;
};

}  // namespace kelpo::ui
