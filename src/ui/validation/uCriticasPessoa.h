// Rules of a person's record (pessoas) and of the sub-registers sent with it
// (employment contracts, dependants). The root of the worker validators:
// each kind of worker overrides the groups that follow the blocks of the
// eSocial worker events (worker data, documents, address, dependants,
// contract, contact, with and without employment link).
#pragma once

#include "ui/validation/uCriticasGeral.h"

namespace kelpo::ui {

class TCriticasPessoa : public TCriticasGeral {
 public:
  TCriticasPessoa(const QString& rotina, db::DataSet* dataset, const QString& tabela = {});
  TCriticasPessoa(const QString& rotina, const QString& tabela, const Json& json);
  ~TCriticasPessoa() override;

  QString GetID() const override { return ID_CRITICA_PESSOA; }
  bool Validate() override;
  using TCriticasGeral::SetDataSet;
  // Replaces the record and reloads the contracts and the employer row.
  void SetDataSet(const QString& tabela, const Json& json) override;

  void SetTipoValidacao(TValidacaoTipo value) { fTipoValidacao = value; }
  TValidacaoTipo GetTipoValidacao() const { return fTipoValidacao; }
  // Is the registration number already used by a person of the same type.
  bool HasSameMatricula() const;
  void SetDataSetContratos(std::unique_ptr<db::DataSet> dataset);
  void SetDataSetDependentes(std::unique_ptr<db::DataSet> dataset);
  db::DataSet* GetDataSetContratos() const { return fContratos.get(); }
  db::DataSet* GetDataSetDependentes() const { return fDependentes.get(); }

  // "B" for beneficiaries, else "C" (with employment link) or "S" (without)
  // by the eSocial category; empty when unknown.
  virtual QString getVinculoColaborador() const;
  // The phase-in date of the employer's S-2200 events, 0 when unreadable.
  static rtl::TDateTime getDataFaseamento(const QString& pCodigoHierarquia,
                                          const QString& pESocialEvento = QStringLiteral("S-2200"));

 protected:
  void LoadRelacaoGrupoCampo() override;
  virtual void DoValidarPIS();
  virtual void DoValidacoesCadastro();
  virtual void DoValidacoesESocial();
  virtual void ValidarGrupoTrabalhador();
  virtual void ValidarGrupoNascimento();
  virtual void ValidarGrupoDocumentos();
  virtual void ValidarGrupoCTPS();
  virtual void ValidarGrupoRIC();
  virtual void ValidarGrupoRG();
  virtual void ValidarGrupoRNE();
  virtual void ValidarGrupoPassaporte();
  virtual void ValidarGrupoOC();
  virtual void ValidarGrupoOCESocial();
  virtual void ValidarGrupoCNH();
  virtual void ValidarGrupoEndereco();
  virtual void ValidarGrupoBrasil();
  virtual void ValidarGrupoExterior();
  virtual void ValidarGrupoExteriorEsocial() {}
  virtual void ValidarGrupoTrabalhadorEstrangeiro();
  virtual void ValidarGrupoDependentes();
  virtual void ValidarGrupoAposentadoria() {}
  virtual void ValidarGrupoTrabComVinculo();
  virtual void ValidarGrupoTrabalhadorSemVinculo();
  virtual void ValidarGrupoNascimentoEsocial();
  virtual void ValidarGrupoInfoTrabSemVinculo();
  virtual void ValidarGrupoInfoTrabComVinculo();
  virtual void ValidarGrupoInfoTrabalhadorComuns();
  virtual void ValidarGrupoRegimeTrabalhista();
  virtual void ValidarGrupoCeletista() {}
  virtual void ValidarGrupoFGTS();
  virtual void ValidarGrupoTrabalhadorTemporario();
  virtual void ValidarGrupoEstatutario() {}
  virtual void ValidarGrupoContrato();
  virtual void ValidarGrupoRemuneracao();
  virtual void ValidarGrupoDuracao();
  virtual void ValidarGrupoHorarioContratual();
  virtual void ValidarGrupoAlvaraJudicial();
  virtual void ValidarGrupoSucessaoVinculo() {}
  virtual void ValidarGrupoContato();
  virtual void ValidarTrabalhoTerceiro();
  virtual void ValidarEstadoCivil();
  virtual void ValidarTipoRegimeJornada();
  // Reads the contracts sent with the record and the employer's row. The
  // constructors run this class's own; a subclass that loads more runs its
  // part from its own constructors.
  virtual void LoaderDataSets();
  virtual void ValidarEscolaridadeEsocial();

  // A critique under the register kind, an error under the others.
  void AddPorTipo(const QString& campo, const QString& mensagem, const QString& codigo);
  // The text of a field the rule fetches without asking: the missing-field
  // failure when the record lacks it.
  QString Direto(const QString& campo) const;
  rtl::TDateTime DataDireta(const QString& campo) const;
  // The untrimmed text of a field, empty when the record lacks it.
  QString Bruto(const QString& campo) const;
  int Inteiro(const QString& campo) const;
  bool isCVObrigatorio() const;
  bool isEstatutarioSemVinculo() const;
  static bool IsBrasil(int64_t idPais);
  static bool IsPaisExtinto(int64_t idPais);
  void ConsultaCPF(const QString& pCPF);

  TValidacaoTipo fTipoValidacao = vtCadastro;
  std::unique_ptr<db::DataSet> fContratos;
  std::unique_ptr<db::DataSet> fDependentes;
  std::unique_ptr<db::Query> fHierarquias;

 private:
  void DoValidarMatricula();
  void DoValidarCPF();
  void DoValidarCracha();
  void DoValidarEmail();
};

}  // namespace kelpo::ui
