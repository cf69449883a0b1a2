// The desktop access catalogue of one module and the rights store of one
// user group (table grupos_acessos). Rights are read afresh on every check;
// building a catalogue for a group writes the rows the group still lacks,
// with the group's default right.
#pragma once

#include "ui/access/uPontoAcesso.h"

#include <QString>
#include <initializer_list>
#include <memory>
#include <span>
#include <vector>

namespace kelpo::ui {

// One right as stored: the operation and whether it is granted.
struct TDireitoGravado {
  QString operacao;
  bool acesso = false;
};

class TControleAcessoBanco {
 public:
  explicit TControleAcessoBanco(int idGrupo) : FIdGrupo(idGrupo) {}
  virtual ~TControleAcessoBanco() = default;
  int GetIdGrupo() const { return FIdGrupo; }
  void SetIdGrupo(int idGrupo) { FIdGrupo = idGrupo; }

  // Every row of the group for the key, of any module, in the order written.
  virtual std::vector<TDireitoGravado> DataSetAcesso(const QString& chave);
  // The administrator's group holds everything; any other group needs a granted row.
  virtual bool TemAcesso(const QString& chave, const QString& operacao);
  // Adds the rows the group lacks for the points under the module; existing
  // rows are never changed. Nothing for a group below 1.
  virtual void GravarAcesso(const QString& codModulo, const TArrayPontoAcesso& pontos);
  virtual void DefinirAcessoMaster();
  // The group's `acessodefault`; "1" without its row or column.
  QString GetAcessoDefault();

 protected:
  int FIdGrupo;
};

// One operation of a catalogue row; OPERACOES_PADRAO stands for the five
// defaults at that place of the list.
struct TOperacaoLinha {
  const char* codigo;
  const char* descricao;
};
inline constexpr TOperacaoLinha OPERACOES_PADRAO{nullptr, nullptr};
inline constexpr TOperacaoLinha ACE{"ACE", "Acesso"};

// A catalogue entry as data: key, caption and operations. Empty operations
// stand for the five defaults. `descricaoPublica` replaces the caption for a
// public employer; `soPublica` rows exist only for one.
struct TLinhaCatalogo {
  const char* chave;
  const char* descricao;
  std::initializer_list<TOperacaoLinha> operacoes = {};
  const char* descricaoPublica = nullptr;
  bool soPublica = false;
};

class TAcesso : public IAcesso {
 public:
  // Builds a catalogue of class T for the group: its points, then nothing
  // written (the shell calls gravarTodasOperacoes).
  template <class T = TAcesso>
  static std::unique_ptr<T> Create(int idGrupo) {
    std::unique_ptr<T> a(new T(idGrupo));
    static_cast<TAcesso*>(a.get())->montarAcesso();
    return a;
  }
  ~TAcesso() override;

  bool temAcesso(const QString& nomePontoAcesso, const QString& operacao) override;
  TOperacoesAcesso temAcesso(const QString& nomePontoAcesso) override;
  void setIdGrupo(int idGrupo) override;
  int getIdGrupo() const override { return FIdGrupo; }
  void gravarTodasOperacoes(const QString& codModulo) override;
  TPontoAcesso* getPontoAcesso(const QString& nomePontoAcesso) override;
  void LoadCustomReports(const QString& codModulo) override;

  const TArrayPontoAcesso& getPontoAcessos() const { return FPontosAcessos; }
  static const std::map<QString, core::TItem>& GetOperacoes();

 protected:
  explicit TAcesso(int idGrupo);
  // The general module's points; module catalogues override it.
  virtual void montarAcesso();
  static void addDefault(TPontoAcesso& ponto);
  TPontoAcesso* addPontoAcesso(std::unique_ptr<TPontoAcesso> ponto);
  // The one loader of catalogue rows; the employer's regime is read once,
  // when a row depends on it.
  void addPontos(std::span<const TLinhaCatalogo> linhas);
  void addPontos(std::initializer_list<TLinhaCatalogo> linhas) { addPontos({linhas.begin(), linhas.size()}); }
  void setControle(std::unique_ptr<TControleAcessoBanco> controle) { FCtrlAcessoBanco = std::move(controle); }

  int FIdGrupo;
  std::unique_ptr<TControleAcessoBanco> FCtrlAcessoBanco;
  TArrayPontoAcesso FPontosAcessos;
};

// The current module's code, for calls that name none.
QString codigoModuloAtual(const QString& codModulo);

}  // namespace kelpo::ui
