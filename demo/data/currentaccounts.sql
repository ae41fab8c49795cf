-- Current-account detail of 2021: the bank accounts carry the availability and bank-domicile tags, their
-- postings of the prefeitura the fund source, bank domicile and (where they have none yet) an
-- application code, and the routine entries are up to date until March.
UPDATE CONPLA_TCE SET ESPECIFIC = '(1)(2)' WHERE BALCO IN ('111110101', '111110102');
UPDATE CONDIA_TCE SET FONGRUPO = '1', BANCO = '001', AGENCIA = '0123', DVAGENCIA = '4', CONTA_XML = '45678',
  DVCONTA_XML = '9'
  WHERE UG = 1 AND BALCO = '111110101';
UPDATE CONDIA_TCE SET FONGRUPO = '2', BANCO = '104', AGENCIA = '0456', CONTA_XML = '99001'
  WHERE UG = 1 AND BALCO = '111110102';
UPDATE CONDIA_TCE SET VINGRUPO = '110', VINCODIGO_DET = '0000'
  WHERE UG = 1 AND BALCO IN ('111110101', '111110102') AND VINGRUPO IS NULL AND VINCODIGO IS NULL;
UPDATE TABEMPRESA SET TRAVA = '31.03.2021' WHERE EMPRESA = 1 AND TRAVA IS NULL;
-- The payroll expense and the property-tax revenue are detailed by their counter-entry (tag 36): the
-- account on the other side of the posting and its date; the nature comes from the suite's procedure.
UPDATE CONPLA_TCE SET ESPECIFIC = '(36)' WHERE BALCO IN ('311110101', '411210101');
UPDATE CONDIA_TCE SET BALCOC = '211110101', DATA_XML = DATAE WHERE UG = 1 AND BALCO = '311110101' AND BALCOC IS NULL;
UPDATE CONDIA_TCE SET BALCOC = '111110101', DATA_XML = DATAE WHERE UG = 1 AND BALCO = '411210101' AND BALCOC IS NULL;
